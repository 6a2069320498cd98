#pragma once

#include "rt/motion/MotionTrack.h"

#include <memory>
#include <vector>

namespace rt::display {
class Clip;
class DisplayObject;
}  // namespace rt::display

namespace rt::motion {

// The playback state of a clip's editor-drawn motion: each track poses its child whenever the
// clip shows another frame. It is no child of the clip; the clip owns it and outlives nothing
// it watches, so it is neither copied nor moved once attached.
class MotionPlayer {
public:
    MotionPlayer() = default;
    MotionPlayer(const MotionPlayer&) = delete;
    MotionPlayer& operator=(const MotionPlayer&) = delete;

    // Takes the tracks, whose targets must be children of the clip (else ArgumentError),
    // records their blend modes and poses the children for the frame shown now.
    void attach(display::Clip& clip, std::vector<MotionTrack> tracks);

    const std::vector<MotionTrack>& tracks() const { return tracks_; }
    // Poses every bound child whose track covers the frame; the others keep where they are.
    void apply(int frame);

private:
    std::vector<MotionTrack> tracks_;
};

}  // namespace rt::motion
