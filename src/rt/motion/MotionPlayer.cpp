/*
 * Moves a clip's children along their tracks. attach() checks and stores the tracks and puts an
 * observer on the clip; each frame the clip then reports goes through apply(), which poses the
 * children whose tracks cover it.
 */
#include "rt/motion/MotionPlayer.h"

#include "rt/display/Clip.h"
#include "rt/errors/ArgumentError.h"

#include <string>

namespace rt::motion {
namespace {

void pose(display::DisplayObject& target, const Pose& p, bool is3D) {
    if (is3D) {
        target.setTransform3D(display::Transform3D{p.x, p.y, p.z, p.rotationX, p.rotationY, p.rotationZ,
                                                   p.scaleX, p.scaleY, p.scaleZ});
    } else {
        target.setX(p.x);
        target.setY(p.y);
        target.setScaleX(p.scaleX);
        target.setScaleY(p.scaleY);
        target.setRotation(p.rotation);
    }
    target.setAlpha(p.alpha);
}

}  // namespace

void MotionPlayer::attach(display::Clip& clip, std::vector<MotionTrack> tracks) {
    // Every track is checked before anything changes, so a bad one throws with no blend mode set
    // and no observer added.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        auto target = tracks[i].target.lock();
        if (!target || !target->isChildOf(&clip)) {
            throw ArgumentError("motion of clip \"" + clip.name() + "\": track " + std::to_string(i) +
                                " moves no child of the clip");
        }
    }
    for (const MotionTrack& track : tracks) {
        if (!track.blendMode.empty()) track.target.lock()->setBlendMode(track.blendMode);
    }
    tracks_ = std::move(tracks);
    // The observer holds a bare this, so the player must stay at its address for as long as the
    // clip can call it.
    clip.addFrameObserver([this](int frame) { apply(frame); });
    apply(clip.currentFrame());
}

void MotionPlayer::apply(int frame) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const MotionTrack& track = tracks_[i];
        if (!track.covers(frame)) continue;
        if (auto target = track.target.lock()) pose(*target, track.poseAt(frame), track.is3D);
    }
}

}  // namespace rt::motion
