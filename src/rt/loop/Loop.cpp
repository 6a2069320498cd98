#include "rt/loop/Loop.h"

#include "rt/errors/ArgumentError.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt::loop {

Loop::Loop(Clock& clock, trace::Trace& trace, Settings settings)
    : clock_(clock), trace_(trace), frameRate_(settings.frameRate) {
    if (!(frameRate_ > 0.0)) throw ArgumentError("frame rate must be positive");
}

void Loop::schedule(Micros due, Kind kind, TimerId id) {
    queue_.push(Entry{due, seq_++, kind, id});
}

void Loop::post(Task task) {
    const TimerId id = nextId_++;
    tasks_.emplace(id, std::move(task));
    schedule(now(), Kind::Task, id);
}

TimerId Loop::setTimeout(Micros delay, Task task) {
    const TimerId id = nextId_++;
    timers_.emplace(id, std::move(task));
    schedule(now() + std::max(Micros{0}, delay), Kind::Timer, id);
    return id;
}

bool Loop::clearTimeout(TimerId id) { return timers_.erase(id) > 0; }

void Loop::setFrameRate(double fps) {
    if (!(fps > 0.0)) throw ArgumentError("frame rate must be positive");
    frameRate_ = fps;
    if (frameHandler_) {
        frameOrigin_ = now();
        frameIndex_ = 0;
        scheduleNextFrame();
    }
}

void Loop::setFrameHandler(Task handler) {
    frameHandler_ = std::move(handler);
    frameOrigin_ = now();
    frameIndex_ = 0;
    if (frameHandler_) scheduleNextFrame();
}

void Loop::scheduleNextFrame() {
    const double period = 1e6 / frameRate_;
    Micros due{frameOrigin_.count() + static_cast<std::int64_t>(std::llround(period * static_cast<double>(frameIndex_ + 1)))};
    // A loop that fell more than a frame behind drops the frames it missed instead of racing.
    if (due + Micros{static_cast<std::int64_t>(period)} < now()) {
        frameOrigin_ = now();
        frameIndex_ = 0;
        due = Micros{frameOrigin_.count() + static_cast<std::int64_t>(std::llround(period))};
    }
    nextFrame_ = due;
    ++frameIndex_;
    frameScheduled_ = true;
    schedule(due, Kind::Frame, 0);
}

Micros Loop::earliest() const { return queue_.empty() ? Micros::max() : queue_.top().due; }

bool Loop::runOne(Micros limit) {
    while (!queue_.empty()) {
        const Entry entry = queue_.top();
        if (entry.due > limit) return false;
        queue_.pop();
        if (entry.due > now()) clock_.waitUntil(entry.due);
        switch (entry.kind) {
            case Kind::Task: {
                auto found = tasks_.find(entry.id);
                Task task = std::move(found->second);
                tasks_.erase(found);
                guard(task);
                return true;
            }
            case Kind::Timer: {
                auto found = timers_.find(entry.id);
                if (found == timers_.end()) continue;  // cleared
                Task task = std::move(found->second);
                timers_.erase(found);
                guard(task);
                return true;
            }
            case Kind::Frame: {
                // A stale frame entry survives a change of rate or handler; only the current one runs.
                if (!frameHandler_ || entry.due != nextFrame_ || !frameScheduled_) continue;
                frameScheduled_ = false;
                ++frameCount_;
                scheduleNextFrame();
                guard(frameHandler_);
                return true;
            }
        }
    }
    return false;
}

void Loop::pollIo(Micros maxWait) {
    bool waited = false;
    for (IoSource* source : std::vector<IoSource*>(io_)) {
        if (!source->busy()) continue;
        guard([&] { source->poll(waited ? Micros{0} : maxWait); });
        waited = true;
    }
}

void Loop::runDue() {
    pollIo(Micros{0});
    while (runOne(now())) {
    }
}

void Loop::run() {
    stopped_ = false;
    while (!stopped_) {
        runDue();
        if (stopped_) break;
        const Micros next = earliest();
        const bool ioBusy = std::any_of(io_.begin(), io_.end(), [](IoSource* s) { return s->busy(); });
        if (next == Micros::max() && !ioBusy) break;  // nothing can ever happen again
        if (ioBusy && !clock_.isManual()) {
            pollIo(std::max(Micros{0}, next == Micros::max() ? Micros{100'000} : next - now()));
        } else if (next != Micros::max()) {
            clock_.waitUntil(next);
        }
    }
}

void Loop::advance(Micros span) {
    const Micros target = now() + span;
    while (true) {
        pollIo(Micros{0});
        if (!runOne(target)) break;
    }
    if (clock_.isManual()) {
        clock_.waitUntil(target);
    } else {
        while (now() < target) {
            const bool ioBusy = std::any_of(io_.begin(), io_.end(), [](IoSource* s) { return s->busy(); });
            if (ioBusy) {
                pollIo(target - now());
            } else {
                clock_.waitUntil(target);
            }
            while (runOne(now())) {
            }
        }
    }
    runDue();
}

void Loop::advanceFrames(int n) {
    if (!frameHandler_) throw std::logic_error("no frame handler is set");
    for (int i = 0; i < n; ++i) {
        const std::uint64_t before = frameCount_;
        while (frameCount_ == before) {
            advance(std::max(Micros{0}, nextFrame_ - now()));
        }
    }
}

bool Loop::runUntil(const std::function<bool()>& predicate, Micros span) {
    const Micros deadline = now() + span;
    while (!predicate()) {
        if (now() >= deadline) return false;
        const Micros step = std::min(deadline - now(), Micros{10'000});
        advance(step);
    }
    return true;
}

void Loop::addIoSource(IoSource& source) {
    if (std::find(io_.begin(), io_.end(), &source) == io_.end()) io_.push_back(&source);
}

void Loop::removeIoSource(IoSource& source) { std::erase(io_, &source); }

void Loop::reportUncaught(std::exception_ptr error) {
    ++uncaught_;
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    trace_.write("Uncaught error: " + what);
}

}  // namespace rt::loop
