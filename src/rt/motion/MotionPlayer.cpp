#include "rt/motion/MotionPlayer.h"

#include "rt/display/Clip.h"
#include "rt/errors/ArgumentError.h"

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
    std::vector<std::weak_ptr<display::DisplayObject>> targets;
    for (const MotionTrack& track : tracks) {
        auto target = clip.getChildByName(track.target);
        if (!target) throw ArgumentError("motion of clip \"" + clip.name() + "\" names no child \"" + track.target + "\"");
        if (!track.blendMode.empty()) target->setBlendMode(track.blendMode);
        targets.push_back(target);
    }
    tracks_ = std::move(tracks);
    targets_ = std::move(targets);
    clip.addFrameObserver([this](int frame) { apply(frame); });
    apply(clip.currentFrame());
}

void MotionPlayer::apply(int frame) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const MotionTrack& track = tracks_[i];
        if (!track.covers(frame)) continue;
        if (auto target = targets_[i].lock()) pose(*target, track.poseAt(frame), track.is3D);
    }
}

}  // namespace rt::motion
