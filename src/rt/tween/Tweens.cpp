/*
 * Runs tweens and delayed calls against the loop's clock. Each ENTER_FRAME event on the heartbeat
 * shape drives update(), which starts the tweens that are due, writes their eased values, removes
 * the finished ones and only then runs their completion callbacks. Delayed calls do not depend on
 * frames: they are loop timers whose ids are grouped by key, so that all the calls of one key can
 * be cancelled together.
 */
#include "rt/tween/Tweens.h"

#include "rt/display/Shape.h"
#include "rt/events/EventTypes.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt::tween {
namespace {

// Rounds to the nearest microsecond: 0.25 s becomes 250000.
loop::Micros seconds(double s) { return loop::Micros{static_cast<std::int64_t>(std::llround(s * 1e6))}; }

}  // namespace

Tweens::Tweens(loop::Loop& loop, std::shared_ptr<display::Shape> heartbeat)
    : loop_(loop), heartbeat_(std::move(heartbeat)) {
    heartbeat_->addEventListener(events::ENTER_FRAME, [this](events::Event&) { update(); });
}

TweenId Tweens::to(const std::shared_ptr<display::DisplayObject>& target, TweenSpec spec) {
    // Negative delays and durations count as 0. The target is held weakly, so a tween does not
    // keep its object alive; the raw pointer beside it serves as an identity to compare.
    Tween tween{nextId_++, target, target.get(), loop_.now() + seconds(std::max(0.0, spec.delaySeconds)),
                seconds(std::max(0.0, spec.seconds)), spec.ease, {}, std::move(spec.onComplete)};
    // The 0 is a placeholder: start() reads the real start value once the delay is over.
    for (const auto& [property, value] : spec.to) tween.tracks.push_back({property, 0, value});
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

void Tweens::killTweensOf(const display::DisplayObject& target) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.targetKey == &target; });
}

std::size_t Tweens::tweensOf(const display::DisplayObject& target) const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.targetKey == &target; }));
}

// Reading the start values this late lets a delayed tween continue from wherever the property
// stands by then. It also takes its properties over from tweens of the same target that are
// already running, so two tweens never write one property in turn. Tweens still waiting are left
// alone, as they will take over in the same way when they start.
void Tweens::start(Tween& tween, display::DisplayObject& target) {
    tween.started = true;
    for (Track& track : tween.tracks) {
        track.from = read(target, track.property);
        for (Tween& other : tweens_) {
            if (other.id == tween.id || other.targetKey != tween.targetKey || !other.started) continue;
            for (Track& theirs : other.tracks) {
                // Only the shared property stops; the other tween keeps its remaining tracks and
                // still completes on time.
                if (theirs.property == track.property) theirs.active = false;
            }
        }
    }
}

void Tweens::update() {
    const loop::Micros now = loop_.now();
    // Callbacks are held back until the loop is done, because they may add or kill tweens, which
    // would invalidate the reference into tweens_.
    std::vector<std::function<void()>> completed;
    std::vector<TweenId> finished;
    // Index loop: start() may touch other tweens, and no tween is added or removed meanwhile.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = tweens_[i];
        auto target = tween.target.lock();
        if (!target) {
            // A tween whose target is gone is dropped without its onComplete.
            finished.push_back(tween.id);
            continue;
        }
        if (now < tween.begin) continue;
        if (!tween.started) start(tween, *target);
        // A zero duration goes straight to the end and avoids dividing by zero. Otherwise, 0.5 s
        // into a 2 s tween gives 0.25, and a linear track from 100 to 200 writes 125.
        const double linear =
            tween.duration.count() == 0
                ? 1.0
                : std::min(1.0, static_cast<double>((now - tween.begin).count()) /
                                    static_cast<double>(tween.duration.count()));
        const double p = ease(tween.ease, linear);
        for (const Track& track : tween.tracks) {
            if (track.active) write(*target, track.property, track.from + (track.to - track.from) * p);
        }
        if (linear >= 1.0) {
            finished.push_back(tween.id);
            if (tween.onComplete) completed.push_back(std::move(tween.onComplete));
        }
    }
    std::erase_if(tweens_, [&](const Tween& t) {
        return std::find(finished.begin(), finished.end(), t.id) != finished.end();
    });
    // The finished tweens are already gone here, so a callback that asks tweensOf() does not count
    // its own.
    for (auto& call : completed) call();
}

void Tweens::delayedCall(double delay, CallKey key, std::function<void()> call) {
    auto& ids = calls_[key];
    const loop::TimerId id = loop_.setTimeout(seconds(std::max(0.0, delay)), std::move(call));
    ids.push_back(id);
    // Forget ids whose timers have run: they can no longer be cancelled.
    std::erase_if(ids, [this, id](loop::TimerId other) { return other != id && !loop_.hasTimer(other); });
}

void Tweens::killDelayedCallsTo(CallKey key) {
    auto found = calls_.find(key);
    if (found == calls_.end()) return;
    for (loop::TimerId id : found->second) loop_.clearTimeout(id);
    calls_.erase(found);
}

std::size_t Tweens::delayedCallsTo(CallKey key) const {
    auto found = calls_.find(key);
    if (found == calls_.end()) return 0;
    // The list can still hold ids of calls that have run, as they are pruned only when the key
    // gets a new call, so its size alone would count too many.
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [this](loop::TimerId id) { return loop_.hasTimer(id); }));
}

}  // namespace rt::tween
