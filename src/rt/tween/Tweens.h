#pragma once

#include "rt/loop/Loop.h"
#include "rt/tween/Ease.h"
#include "rt/tween/Property.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rt::display {
class DisplayObject;
class Shape;
}  // namespace rt::display

namespace rt::tween {

using TweenId = std::uint64_t;

struct TweenSpec {
    double seconds = 0;
    std::vector<std::pair<Property, double>> to = {};
    double delaySeconds = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete = {};
};

// Tweens of display-object properties, advanced on frame ticks from the clock, and delayed
// calls, which are loop timers. A tween reads its start values when its delay has passed and then
// takes its properties over from the tweens of the same object that were running them.
// Targets are held weakly: a tween of an object that is gone ends silently.
class Tweens {
public:
    Tweens(loop::Loop& loop, std::shared_ptr<display::Shape> heartbeat);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenId to(const std::shared_ptr<display::DisplayObject>& target, TweenSpec spec);
    void killTweensOf(const display::DisplayObject& target);
    std::size_t activeTweens() const { return tweens_.size(); }
    std::size_t tweensOf(const display::DisplayObject& target) const;

    // Delayed calls are grouped by a key (functions cannot be compared): cancelling a key cancels
    // every pending call made with it.
    using CallKey = std::pair<const void*, int>;
    void delayedCall(double seconds, CallKey key, std::function<void()> call);
    void killDelayedCallsTo(CallKey key);
    std::size_t delayedCallsTo(CallKey key) const;

    // Advances every tween to the loop's current time; frame ticks call it.
    void update();

private:
    struct Track {
        Property property;
        double from = 0;
        double to = 0;
        bool active = true;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<display::DisplayObject> target;
        const display::DisplayObject* targetKey;
        loop::Micros begin;
        loop::Micros duration;
        Ease ease;
        std::vector<Track> tracks;
        std::function<void()> onComplete = {};
        bool started = false;
    };
    void start(Tween& tween, display::DisplayObject& target);

    loop::Loop& loop_;
    std::shared_ptr<display::Shape> heartbeat_;
    std::vector<Tween> tweens_;
    std::map<CallKey, std::vector<loop::TimerId>> calls_;
    TweenId nextId_ = 1;
};

}  // namespace rt::tween
