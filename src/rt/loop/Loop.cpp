/*
 * Runs posted tasks, timers and frames one at a time in order of due time, and polls I/O sources
 * between them. Posted tasks wait in their own list while timers and frames share a queue, and
 * runOne picks whichever comes first. Queue entries are not withdrawn when a timer is cleared or a
 * frame is rescheduled; runOne recognises and skips them. run() goes on until stopped or out of
 * work, while advance() and the methods built on it move through a given span of time.
 */
#include "rt/loop/Loop.h"

#include "rt/errors/ArgumentError.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt::loop {

Loop::Loop(Clock& clock, trace::Trace& trace, Settings settings)
    : clock_(clock), trace_(trace), frameRate_(settings.frameRate) {
    // Written as a negation so that NaN is refused too.
    if (!(frameRate_ > 0.0)) throw ArgumentError("frame rate must be positive");
}

// The sequence counter is shared with post(), so a posted task and a queue entry due at the same
// moment run in the order they were made.
void Loop::schedule(Micros due, Kind kind, TimerId id) {
    queue_.push(Entry{due, seq_++, kind, id});
}

void Loop::post(Task task) { posted_.push_back(Posted{now(), seq_++, std::move(task)}); }

TimerId Loop::setTimeout(Micros delay, Task task) {
    const TimerId id = nextId_++;
    timers_.emplace(id, std::move(task));
    // A negative delay counts as 0.
    schedule(now() + std::max(Micros{0}, delay), Kind::Timer, id);
    return id;
}

// Drops only the task; its queue entry stays until runOne finds no task for the id. False for a
// timer that has already started, as it is erased before it runs.
bool Loop::clearTimeout(TimerId id) { return timers_.erase(id) > 0; }

void Loop::setFrameRate(double fps) {
    if (!(fps > 0.0)) throw ArgumentError("frame rate must be positive");
    frameRate_ = fps;
    if (frameHandler_) {
        // Restarts the count from now, since the old index multiplied by a new period would give
        // an unrelated time.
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
    // Each due time is computed from the origin, so rounding does not add up: 30 fps gives 33333,
    // 66667 and 100000 microseconds.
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

// Micros::max() means nothing is scheduled. The entry of a cleared timer still counts until it is
// popped.
Micros Loop::earliest() const {
    if (postedComesFirst()) return posted_.front().due;
    return queue_.empty() ? Micros::max() : queue_.top().due;
}

bool Loop::postedComesFirst() const {
    if (posted_.empty()) return false;
    if (queue_.empty()) return true;
    const Posted& task = posted_.front();
    const Entry& entry = queue_.top();
    return task.due != entry.due ? task.due < entry.due : task.seq < entry.seq;
}

// Runs at most one task due by limit and tells whether it did. Stale entries are dropped on the
// way without counting as a run.
bool Loop::runOne(Micros limit) {
    while (true) {
        if (postedComesFirst()) {
            if (posted_.front().due > limit) return false;
            Task task = std::move(posted_.front().task);
            posted_.pop_front();
            guard(task);
            return true;
        }
        if (queue_.empty()) return false;
        const Entry entry = queue_.top();
        if (entry.due > limit) return false;
        queue_.pop();
        // The limit may lie in the future, as in advance(), so the clock is brought up to the
        // entry first.
        if (entry.due > now()) clock_.waitUntil(entry.due);
        switch (entry.kind) {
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
                // Comes before the handler so that a handler calling setFrameRate has the last
                // word: its new nextFrame_ makes this entry stale.
                scheduleNextFrame();
                guard(frameHandler_);
                return true;
            }
        }
    }
}

void Loop::pollIo(Micros maxWait) {
    bool waited = false;
    // By index over the list itself, since a copy would cost every pass; a source that leaves
    // during a poll leaves an empty slot, swept when the outermost pass ends.
    ++pollDepth_;
    for (std::size_t i = 0; i < io_.size(); ++i) {
        IoSource* source = io_[i];
        if (source == nullptr || !source->busy()) continue;
        // Only the first busy source may wait, which keeps the whole pass from waiting maxWait
        // once per source.
        guard([&] { source->poll(waited ? Micros{0} : maxWait); });
        waited = true;
    }
    if (--pollDepth_ == 0) std::erase(io_, nullptr);
}

bool Loop::ioBusy() const {
    return std::any_of(io_.begin(), io_.end(), [](const IoSource* s) { return s != nullptr && s->busy(); });
}

void Loop::drain() {
    // The time is read afresh on each pass, so a task posted by a running task is also run here.
    while (runOne(now())) {
    }
}

void Loop::runDue() {
    pollIo(Micros{0});
    drain();
}

void Loop::run() {
    stopped_ = false;
    bool justPolled = false;
    while (!stopped_) {
        // A wait on the sockets has just handled what was ready: a second look now would be one
        // more system call a pass, for nothing.
        if (justPolled) {
            drain();
        } else {
            runDue();
        }
        justPolled = false;
        if (stopped_) break;
        const Micros next = earliest();
        const bool busy = ioBusy();
        if (next == Micros::max() && !busy) break;  // nothing can ever happen again
        if (busy && !clock_.isManual()) {
            // With nothing scheduled the wait is capped at 100 ms; a due time already past becomes
            // a wait of 0.
            pollIo(std::max(Micros{0}, next == Micros::max() ? Micros{100'000} : next - now()));
            justPolled = true;
        } else if (next != Micros::max()) {
            clock_.waitUntil(next);
        }
    }
}

void Loop::advance(Micros span) {
    const Micros target = now() + span;
    while (true) {
        // Polled before each task, so work that I/O handlers post takes its place among the timers
        // within the span.
        pollIo(Micros{0});
        if (!runOne(target)) break;
    }
    if (clock_.isManual()) {
        clock_.waitUntil(target);
    } else {
        // A real clock may have I/O finishing before the target; each wait on it is followed by a
        // drain to run what it brought.
        while (now() < target) {
            if (ioBusy()) {
                pollIo(target - now());
            } else {
                clock_.waitUntil(target);
            }
            drain();
        }
    }
    runDue();
}

void Loop::advanceFrames(int n) {
    if (!frameHandler_) throw std::logic_error("no frame handler is set");
    for (int i = 0; i < n; ++i) {
        const std::uint64_t before = frameCount_;
        // Goes by the frame count and not by time, because nextFrame_ can move while tasks run.
        while (frameCount_ == before) {
            advance(std::max(Micros{0}, nextFrame_ - now()));
        }
    }
}

bool Loop::runUntil(const std::function<bool()>& predicate, Micros span) {
    const Micros deadline = now() + span;
    while (!predicate()) {
        if (now() >= deadline) return false;
        // The predicate is tested between steps of at most 10 ms, not after each task. On a manual
        // clock a span of 25 ms is taken as 10, 10 and 5, with a last test at the deadline.
        const Micros step = std::min(deadline - now(), Micros{10'000});
        advance(step);
    }
    return true;
}

void Loop::addIoSource(IoSource& source) {
    if (std::find(io_.begin(), io_.end(), &source) == io_.end()) io_.push_back(&source);
}

void Loop::removeIoSource(IoSource& source) {
    if (pollDepth_ > 0) {
        // Erasing here would shift the slots under the index in pollIo and make it pass over a
        // source.
        std::replace(io_.begin(), io_.end(), &source, static_cast<IoSource*>(nullptr));
    } else {
        std::erase(io_, &source);
    }
}

void Loop::reportUncaught(std::exception_ptr error) {
    ++uncaught_;
    std::string what = "unknown error";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr; anything not derived
        // from std::exception keeps the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    trace_.write("Uncaught error: " + what);
}

}  // namespace rt::loop
