#pragma once

#include "rt/display/LazyLayout.h"
#include "rt/events/EventDispatcher.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace rt::loop {
class Loop;
}

namespace rt::display {

class Clip;
class DisplayObject;
class DisplayRoot;

// One frame tick: (1) enter-frame to every listener in the order they were added, (2) every
// live clip's timeline in creation order, (3) one render event on the root if it was
// invalidated, (4) the waiting layouts of what the draw shows, (5) draw. Each listener and each
// clip is its own unit of uncaught-error handling.
class FrameTicker {
public:
    explicit FrameTicker(loop::Loop& loop) : loop_(loop) {}
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    void setRoot(DisplayRoot* root) { root_ = root; }
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    void tick();

    void subscribeEnterFrame(DisplayObject& object, events::ListenerId id);
    void forget(const DisplayObject& object);
    void registerClip(Clip& clip);
    void unregisterClip(Clip& clip);
    std::size_t liveClips() const { return clips_.size() - vacant_; }
    // The object is laid out at the end of this tick, or of the first that draws it, unless it
    // settles before; asking twice keeps one place.
    void awaitLayout(LazyLayout& object);
    // Nothing when the object has no place.
    void forgetLayout(LazyLayout& object);

private:
    struct Subscription {
        DisplayObject* object;
        events::ListenerId id;
    };
    void broadcastEnterFrame();
    void stepClips();
    void compactClips();
    void settleLayouts();
    void compactLayouts();

    loop::Loop& loop_;
    DisplayRoot* root_ = nullptr;
    std::function<void()> draw_;
    std::vector<Subscription> subscriptions_;
    std::vector<Clip*> clips_;
    std::size_t vacant_ = 0;
    bool stepping_ = false;
    std::vector<LazyLayout*> layouts_;
    std::size_t vacantLayouts_ = 0;
};

}  // namespace rt::display
