#pragma once

#include "rt/motion/Pose.h"

#include <memory>
#include <string>
#include <vector>

namespace rt::display {
class DisplayObject;
}

namespace rt::motion {

struct Keyframe {
    int frame = 1;
    Pose pose;
};

// The motion of one child over the frames from..to of its clip: poses between keyframes are
// linear, and the first and last keyframes hold up to the span's ends. The track holds its
// child itself, so the child needs no name; a child the game removed and dropped stays unposed.
struct MotionTrack {
    std::weak_ptr<display::DisplayObject> target;
    int from = 1;
    int to = 1;
    bool is3D = false;
    // Empty keeps the child's own blend mode.
    std::string blendMode;
    // In frame order.
    std::vector<Keyframe> keyframes;

    bool covers(int frame) const { return frame >= from && frame <= to && !keyframes.empty(); }
    // Only meaningful where covers(frame).
    Pose poseAt(int frame) const;
};

}  // namespace rt::motion
