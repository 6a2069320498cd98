#pragma once

#include "rt/display/Sprite.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace rt::display {

// A container with a timeline of numbered frames (from 1) and at most one script per frame.
// A new clip is playing on frame 1; frame 1's script runs at the first frame tick after creation.
// A jump runs its target's script at once, or right after the clip's own running script returns.
class Clip : public Sprite {
public:
    using FrameScript = std::function<void()>;
    using FrameObserver = std::function<void(int frame)>;

    Clip(Runtime& runtime, int totalFrames = 1);
    ~Clip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Frames outside 1..totalFrames raise ArgumentError.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    // Replaces the frame's script; an empty function removes it.
    void setFrameScript(int frame, FrameScript script);
    bool hasFrameScript(int frame) const;
    // Called whenever the shown frame changes, before that frame's script runs.
    void addFrameObserver(FrameObserver observer);

    // One frame tick of this clip's timeline; the runtime calls it.
    void stepTimeline();

private:
    void jump(int frame, bool play);
    void show(int frame);
    void runScripts(int frame);
    void checkFrame(int frame) const;
    const FrameScript* scriptAt(int frame) const;

    friend class FrameTicker;

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool started_ = false;
    int scriptDepth_ = 0;
    std::optional<int> pendingScript_;
    // By frame, from 1; empty until a script is set.
    std::vector<FrameScript> scripts_;
    std::vector<FrameObserver> observers_;
    std::size_t tickerSlot_ = 0;
};

}  // namespace rt::display
