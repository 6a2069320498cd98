#pragma once

#include "rt/loop/Clock.h"
#include "rt/loop/IoSource.h"
#include "rt/trace/Trace.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt::loop {

using TimerId = std::uint64_t;

// The one thread's scheduler: posted tasks, timers and frame ticks, run in time order.
// Whatever escapes a unit of work is written to the trace as one line and the loop goes on.
class Loop {
public:
    using Task = std::function<void()>;

    struct Settings {
        double frameRate = 30.0;
    };

    Loop(Clock& clock, trace::Trace& trace, Settings settings);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    Clock& clock() { return clock_; }
    Micros now() const { return clock_.now(); }

    void post(Task task);
    TimerId setTimeout(Micros delay, Task task);
    bool clearTimeout(TimerId id);
    bool hasTimer(TimerId id) const { return timers_.contains(id); }
    std::size_t pendingTimers() const { return timers_.size(); }

    // Frame ticks start one period after the handler is set.
    void setFrameHandler(Task handler);
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    std::uint64_t frameCount() const { return frameCount_; }
    Micros nextFrameAt() const { return nextFrame_; }

    // Runs everything that is due now.
    void runDue();
    // Runs until stop(); waits between work on the clock or on a busy I/O source.
    void run();
    // Runs what falls due in the next span of time, in time order; on a manual clock this is
    // how time passes.
    void advance(Micros span);
    // Runs until the next n frame ticks have run.
    void advanceFrames(int n = 1);
    // Runs until predicate holds or the span has passed; tells whether it held.
    bool runUntil(const std::function<bool()>& predicate, Micros span);
    void stop() { stopped_ = true; }

    void addIoSource(IoSource& source);
    void removeIoSource(IoSource& source);

    // The uncaught-error handling: a single trace line per error.
    void reportUncaught(std::exception_ptr error);
    template <class F>
    void guard(F&& work) {
        try {
            work();
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
    std::size_t uncaughtErrors() const { return uncaught_; }

private:
    enum class Kind { Timer, Frame };
    struct Entry {
        Micros due;
        std::uint64_t seq;
        Kind kind;
        TimerId id;
        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : seq > other.seq;
        }
    };
    // Posted tasks are due when posted and the clock never runs back, so in posting order they
    // are already in time order: a queue keeps them, with no search and no heap.
    struct Posted {
        Micros due;
        std::uint64_t seq;
        Task task;
    };

    void schedule(Micros due, Kind kind, TimerId id);
    void scheduleNextFrame();
    // Runs the earliest entry if it is due by `limit`; tells whether one ran.
    bool runOne(Micros limit);
    bool postedComesFirst() const;
    void pollIo(Micros maxWait);
    bool ioBusy() const;
    // Runs every entry due now.
    void drain();
    Micros earliest() const;

    Clock& clock_;
    trace::Trace& trace_;
    double frameRate_;
    Task frameHandler_;
    Micros frameOrigin_{0};
    Micros nextFrame_{0};
    std::uint64_t frameIndex_ = 0;
    std::uint64_t frameCount_ = 0;
    bool frameScheduled_ = false;

    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::deque<Posted> posted_;
    std::unordered_map<TimerId, Task> timers_;
    std::uint64_t seq_ = 0;
    TimerId nextId_ = 1;
    std::vector<IoSource*> io_;
    int pollDepth_ = 0;  // passes of pollIo under way, nested ones included
    bool stopped_ = false;
    std::size_t uncaught_ = 0;
};

}  // namespace rt::loop
