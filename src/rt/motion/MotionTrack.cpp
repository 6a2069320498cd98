/*
 * Finds a track's pose on a frame by blending the two keyframes around it, field by field, in a
 * straight line.
 */
#include "rt/motion/MotionTrack.h"

namespace rt::motion {
namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

Pose mix(const Pose& a, const Pose& b, double t) {
    return {mix(a.x, b.x, t),           mix(a.y, b.y, t),           mix(a.z, b.z, t),
            mix(a.scaleX, b.scaleX, t), mix(a.scaleY, b.scaleY, t), mix(a.scaleZ, b.scaleZ, t),
            mix(a.rotation, b.rotation, t), mix(a.rotationX, b.rotationX, t),
            mix(a.rotationY, b.rotationY, t), mix(a.rotationZ, b.rotationZ, t),
            mix(a.alpha, b.alpha, t)};
}

}  // namespace

Pose MotionTrack::poseAt(int frame) const {
    if (keyframes.empty()) return {};
    if (frame <= keyframes.front().frame) return keyframes.front().pose;
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const Keyframe& next = keyframes[i];
        if (frame > next.frame) continue;
        const Keyframe& previous = keyframes[i - 1];
        // The frame is past the previous keyframe and not past the next, so the divisor is above
        // zero and t is above 0 and at most 1: between keyframes 10 and 20, frame 15 gives 0.5.
        const double t = static_cast<double>(frame - previous.frame) / static_cast<double>(next.frame - previous.frame);
        return mix(previous.pose, next.pose, t);
    }
    return keyframes.back().pose;
}

}  // namespace rt::motion
