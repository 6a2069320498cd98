/*
 * Drives the event loop by hand and checks when its timers, posted tasks, frames and polled
 * sources run. Time moves when a test advances or runs the loop, so due times can be compared
 * exactly without waiting on a real clock. Work due at the same moment runs in the sequence it was
 * set, whether it is a timer or a task.
 */
#include "rt/Runtime.h"
#include "rt/loop/IoSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(Loop, TimersRunInTimeOrderAndTiesInTheOrderSet) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    std::vector<std::string> order;
    loop.setTimeout(20ms, [&] { order.push_back("b"); });
    loop.setTimeout(10ms, [&] { order.push_back("a"); });
    loop.setTimeout(20ms, [&] { order.push_back("c"); });
    loop.post([&] { order.push_back("task"); });
    loop.advance(15ms);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "a"}));
    // This brings the clock to exactly 20 ms: a timer runs when its due time is reached, not
    // passed. b and c tie there and keep the sequence they were set in.
    loop.advance(5ms);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "a", "b", "c"}));
}

TEST(Loop, PostedTasksAndTimersDueAtOnceRunInTheOrderTheyWereSet) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    std::vector<std::string> order;
    // The text is copied into the returned function because the parameter is gone by the time the
    // loop runs it; the list is shared by reference.
    const auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    loop.setTimeout(0ms, note("timer 1"));
    loop.post(note("task 1"));
    const auto cleared = loop.setTimeout(0ms, note("cleared"));
    loop.setTimeout(0ms, note("timer 2"));
    loop.post(note("task 2"));
    loop.clearTimeout(cleared);
    loop.setTimeout(10ms, [&] {
        order.push_back("timer at 10");
        // Posted at 10 ms, when the second timer for 10 ms is already set, so it runs after that
        // timer.
        loop.post(note("task from the timer at 10"));
    });
    loop.setTimeout(10ms, note("second timer at 10"));
    loop.advance(10ms);
    EXPECT_EQ(order, (std::vector<std::string>{"timer 1", "task 1", "timer 2", "task 2", "timer at 10",
                                               "second timer at 10", "task from the timer at 10"}));
}

TEST(Loop, TheClockShowsEachTimersDueTimeWhileItRuns) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    rt::loop::Micros seen{};
    loop.setTimeout(40ms, [&] { seen = loop.now(); });
    // The clock stops at 40 ms for the timer and then goes on to 100 ms; a single jump to the end
    // would let the timer see 100.
    loop.advance(100ms);
    EXPECT_EQ(seen, std::chrono::duration_cast<rt::loop::Micros>(40ms));
    EXPECT_EQ(loop.now(), std::chrono::duration_cast<rt::loop::Micros>(100ms));
}

TEST(Loop, AClearedTimerNeverRuns) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    int runs = 0;
    const auto id = loop.setTimeout(10ms, [&] { ++runs; });
    EXPECT_TRUE(loop.clearTimeout(id));
    // The id is spent by the first clear, so a second one answers false and does no harm.
    EXPECT_FALSE(loop.clearTimeout(id));
    loop.advance(50ms);
    EXPECT_EQ(runs, 0);
}

TEST(Loop, ATimerSetByATimerRunsWhenItsTimeComesWithinTheSameAdvance) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    std::vector<int> at;
    loop.setTimeout(10ms, [&] {
        at.push_back(10);
        // Counted from the running timer's due time: 10 + 10 gives 20, still within the 25 ms of
        // this advance.
        loop.setTimeout(10ms, [&] { at.push_back(20); });
    });
    loop.advance(25ms);
    EXPECT_EQ(at, (std::vector<int>{10, 20}));
}

TEST(Loop, RunStopsWhenAsked) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    loop.setTimeout(100ms, [&] { loop.stop(); });
    // Returns once the timer has called stop(), with the clock at 100 ms. Frames come about 33.3
    // ms apart by default, so three have been counted.
    loop.run();
    EXPECT_EQ(loop.now(), std::chrono::duration_cast<rt::loop::Micros>(100ms));
    EXPECT_EQ(loop.frameCount(), 3u);
}

TEST(Loop, AFrameRateMustBePositive) {
    auto runtime = rt::Runtime::manual();
    EXPECT_THROW(runtime->loop().setFrameRate(0), rt::ArgumentError);
    // The refused rate leaves the loop usable, and the new rate gives 60 frames in 1000 ms.
    runtime->loop().setFrameRate(60);
    runtime->loop().advance(1000ms);
    EXPECT_EQ(runtime->loop().frameCount(), 60u);
}

// A busy source that notes its polls and may act while being polled.
struct NotingSource : rt::loop::IoSource {
    NotingSource(std::string sourceName, std::vector<std::string>& log) : name(std::move(sourceName)), polled(log) {}
    bool busy() const override { return true; }
    void poll(rt::loop::Micros) override {
        polled.push_back(name);
        if (onPoll) onPoll();
    }
    std::string name;
    std::vector<std::string>& polled;
    std::function<void()> onPoll;
};

TEST(Loop, SourcesLeavingDuringAPollNeitherSkipTheOthersNorArePolledAgain) {
    auto runtime = rt::Runtime::manual();
    auto& loop = runtime->loop();
    std::vector<std::string> polled;
    NotingSource a("a", polled), b("b", polled), c("c", polled), d("d", polled);
    for (auto* source : {&a, &b, &c, &d}) loop.addIoSource(*source);
    // Erasing c and a in place would move d from fourth to second and a plain index would skip it.
    // d must still be polled in this round, and a and c must be missing from the next.
    c.onPoll = [&] {  // c takes itself and an earlier source away
        loop.removeIoSource(c);
        loop.removeIoSource(a);
    };
    loop.runDue();
    EXPECT_EQ(polled, (std::vector<std::string>{"a", "b", "c", "d"}));
    polled.clear();
    loop.runDue();
    EXPECT_EQ(polled, (std::vector<std::string>{"b", "d"}));
    // The loop holds references to these locals and is destroyed after them, so the two left over
    // are taken off first.
    for (auto* source : {&b, &d}) loop.removeIoSource(*source);
}

}  // namespace
