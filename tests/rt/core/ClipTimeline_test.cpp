/*
 * Drives clips by counted ticks and checks which frame scripts run, in what order, and where the
 * clips end up. A table supplies the play, stop and jump cases: the parameterised test turns its
 * action strings into frame scripts and listeners through perform(), advances the loop and
 * compares the events heard, the frame and the playing flag. A new clip already stands on frame 1,
 * so its first tick runs that frame's script without moving on. The separate tests cover refused
 * frames, replaced scripts, endless jumps and the order in which several clips step.
 */
#include "rt/Runtime.h"
#include "rt/display/Clip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rt::display::Clip;

// One action in the words of a frame script: "stop", "play", "dispatch <type>",
// "gotoAndPlay <N>", "gotoAndStop <N>".
void perform(Clip& clip, const std::string& action) {
    // Splits at whitespace. A verb without an argument leaves arg empty, which is fine for stop
    // and play, but std::stoi throws if a goto comes without its number.
    std::istringstream words(action);
    std::string verb, arg;
    words >> verb >> arg;
    if (verb == "stop") {
        clip.stop();
    } else if (verb == "play") {
        clip.play();
    } else if (verb == "dispatch") {
        clip.dispatchEvent(rt::events::Event(arg));
    } else if (verb == "gotoAndPlay") {
        clip.gotoAndPlay(std::stoi(arg));
    } else if (verb == "gotoAndStop") {
        clip.gotoAndStop(std::stoi(arg));
    } else {
        // FAIL returns from the enclosing function, so perform has to return void.
        FAIL() << "unknown action " << action;
    }
}

struct TimelineCase {
    const char* name;
    int frames;
    // Maps a frame number to the actions its script performs in order; a frame not listed gets no
    // script.
    std::map<int, std::vector<std::string>> scripts;
    // A listener of the event performs the action (empty: no listener).
    std::string listenEvent;
    std::string listenerAction;
    // Actions done from outside right after creation, before any tick.
    std::vector<std::string> atCreation;
    int ticks;
    // "<frame> <type>" for every event heard by the recorder, in order.
    std::vector<std::string> events;
    int finalFrame;
    bool finalPlaying;
};

// The first tick stays on frame 1, so 7 ticks over 3 frames show 1, 2, 3, 1, 2, 3, 1. A jump moves
// currentFrame at once, but the target's script waits for a running script to finish: frame 2
// jumps to 5, logs afterJump as frame 5, and only then does the script of frame 5 run. Between a
// script and its listener the last call wins, so a stop after the dispatch overrides the
// listener's play, while a stop before it does not.
const TimelineCase kTimelineCases[] = {
    {"FrameOneRunsAtTheFirstTickNotInTheConstructor", 3, {{1, {"dispatch begin"}}}, "", "", {}, 1,
     {"1 begin"}, 1, true},
    {"NoTickNoScript", 3, {{1, {"dispatch begin"}}}, "", "", {}, 0, {}, 1, true},
    {"FrameOneWithoutStopPlaysOn", 5, {}, "", "", {}, 3, {}, 3, true},
    {"LoopsToFrameOneAfterTheLast", 3, {{3, {"dispatch last"}}, {1, {"dispatch first"}}}, "", "", {}, 7,
     {"1 first", "3 last", "1 first", "3 last", "1 first"}, 1, true},
    {"StopHoldsOnItsFrame", 10, {{4, {"stop", "dispatch held"}}}, "", "", {}, 9, {"4 held"}, 4, false},
    {"StopBeforeTheFirstTickStillRunsFrameOne", 5, {{1, {"dispatch begin"}}}, "", "", {"stop"}, 4, {"1 begin"},
     1, false},
    {"GotoAndStopFromOutsideRunsTheTargetAtOnce", 9, {{6, {"dispatch six"}}}, "", "", {"gotoAndStop 6"}, 3,
     {"6 six"}, 6, false},
    {"GotoAndPlayFromOutsidePlaysOnFromThere", 9, {{6, {"dispatch six"}}, {7, {"dispatch seven"}}}, "", "",
     {"gotoAndPlay 6"}, 2, {"6 six", "7 seven"}, 8, true},
    {"JumpInsideAScriptRunsTheTargetAfterTheScript", 9,
     {{2, {"gotoAndPlay 5", "dispatch afterJump"}}, {5, {"dispatch five"}}}, "", "", {}, 3,
     {"5 afterJump", "5 five"}, 6, true},
    {"GotoAndStopInsideAScriptHolds", 9, {{2, {"gotoAndStop 7"}}, {7, {"dispatch seven"}}}, "", "", {}, 5,
     {"7 seven"}, 7, false},
    {"JumpToTheShownFrameDoesNotRerunItsScript", 9, {{3, {"dispatch three", "gotoAndStop 3"}}}, "", "", {}, 5,
     {"3 three"}, 3, false},
    // The listener rule.
    {"DispatchThenStopCancelsAPlayByTheListener", 9, {{4, {"dispatch complete", "stop"}}}, "complete", "play",
     {}, 8, {"4 complete"}, 4, false},
    {"DispatchThenStopHoldsAJumpByTheListener", 9,
     {{4, {"dispatch complete", "stop"}}, {7, {"dispatch seven"}}}, "complete", "gotoAndPlay 7", {}, 8,
     {"4 complete", "7 seven"}, 7, false},
    {"StopThenDispatchLetsTheListenerPlayOn", 9, {{4, {"stop", "dispatch ready"}}}, "ready", "play", {}, 6,
     {"4 ready"}, 6, true},
    {"StopThenDispatchLetsTheListenerJump", 9, {{4, {"stop", "dispatch ready"}}, {8, {"dispatch eight"}}},
     "ready", "gotoAndPlay 8", {}, 6, {"4 ready", "8 eight"}, 1, true},
    {"StopThenDispatchWithoutAPlayHolds", 9, {{4, {"stop", "dispatch ready"}}}, "ready", "", {}, 8, {"4 ready"},
     4, false},
    {"DispatchWithoutStopPlaysOn", 9, {{4, {"dispatch cue"}}}, "cue", "", {}, 6, {"4 cue"}, 6, true},
    {"DispatchWithoutStopHoldsWhenTheListenerStops", 9, {{4, {"dispatch cue"}}}, "cue", "stop", {}, 8,
     {"4 cue"}, 4, false},
    {"ListenerThatStopsAndJumpsBackRunsFrameOneAfterTheScript", 9,
     {{1, {"dispatch first"}}, {4, {"dispatch cue"}}}, "cue", "gotoAndStop 1", {}, 6, {"1 first", "4 cue", "1 first"},
     1, false},
};

class ClipTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ClipTimeline, EventsAndFinalState) {
    const TimelineCase& c = GetParam();
    auto runtime = rt::Runtime::manual();
    auto clip = std::make_shared<Clip>(*runtime, c.frames);
    for (const auto& [frame, actions] : c.scripts) {
        // The raw pointer avoids a cycle: a shared one stored in the clip's own script would keep
        // the clip alive. The actions are copied into the script.
        clip->setFrameScript(frame, [raw = clip.get(), actions = actions] {
            for (const auto& action : actions) perform(*raw, action);
        });
    }
    std::vector<std::string> heard;
    std::vector<std::string> types;
    for (const auto& [frame, actions] : c.scripts) {
        for (const auto& action : actions) {
            // Matches only at the start of the action; the prefix is nine characters long, so the
            // rest is the event type.
            if (action.rfind("dispatch ", 0) == 0) types.push_back(action.substr(9));
        }
    }
    for (const auto& type : types) {
        // A type that is dispatched in several places gets one recorder, or each of its events
        // would be logged more than once.
        if (clip->hasEventListener(type)) continue;
        clip->addEventListener(type, [&heard, raw = clip.get()](rt::events::Event& e) {
            heard.push_back(std::to_string(raw->currentFrame()) + " " + e.type());
        });
    }
    // Added after the recorders, so an event is logged with the frame it was sent from before this
    // listener jumps away.
    if (!c.listenEvent.empty()) {
        clip->addEventListener(c.listenEvent, [&c, raw = clip.get()](rt::events::Event&) {
            if (!c.listenerAction.empty()) perform(*raw, c.listenerAction);
        });
    }
    for (const auto& action : c.atCreation) perform(*clip, action);
    if (c.ticks > 0) runtime->loop().advanceFrames(c.ticks);

    EXPECT_EQ(heard, c.events);
    EXPECT_EQ(clip->currentFrame(), c.finalFrame);
    EXPECT_EQ(clip->isPlaying(), c.finalPlaying);
}

// GoogleTest builds the test names from these, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ClipTimeline, ::testing::ValuesIn(kTimelineCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(ClipTimelineErrors, FramesOutsideTheTimelineAreRefused) {
    auto runtime = rt::Runtime::manual();
    auto clip = std::make_shared<Clip>(*runtime, 4);
    EXPECT_THROW(clip->gotoAndStop(0), rt::ArgumentError);
    EXPECT_THROW(clip->gotoAndPlay(5), rt::ArgumentError);
    EXPECT_THROW(clip->setFrameScript(9, [] {}), rt::ArgumentError);
    EXPECT_THROW(Clip(*runtime, 0), rt::ArgumentError);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(ClipTimelineScripts, EachFrameHoldsAtMostOneScriptTheLastOneSet) {
    auto runtime = rt::Runtime::manual();
    auto clip = std::make_shared<Clip>(*runtime, 4);
    // Frames 0 and 5 lie outside the 4-frame clip; asking about them answers false, whereas
    // setting a script outside the timeline throws.
    for (int frame = 0; frame <= 5; ++frame) EXPECT_FALSE(clip->hasFrameScript(frame)) << frame;
    clip->setFrameScript(2, {});  // removing what was never set
    EXPECT_FALSE(clip->hasFrameScript(2));
    std::vector<std::string> ran;
    clip->setFrameScript(4, [&] { ran.push_back("first"); });
    clip->setFrameScript(4, [&] { ran.push_back("last frame"); });
    clip->setFrameScript(1, [&] { ran.push_back("frame 1"); });
    EXPECT_TRUE(clip->hasFrameScript(4));
    EXPECT_FALSE(clip->hasFrameScript(3));
    EXPECT_FALSE(clip->hasFrameScript(5));
    runtime->loop().advanceFrames(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"frame 1", "last frame"}));
    clip->setFrameScript(4, {});
    EXPECT_FALSE(clip->hasFrameScript(4));
    EXPECT_TRUE(clip->hasFrameScript(1));
}

TEST(ClipTimelineErrors, ScriptsThatJumpForeverEndWithOneTraceLine) {
    auto runtime = rt::Runtime::manual();
    auto clip = std::make_shared<Clip>(*runtime, 3);
    clip->setFrameScript(2, [raw = clip.get()] { raw->gotoAndPlay(3); });
    clip->setFrameScript(3, [raw = clip.get()] { raw->gotoAndPlay(2); });
    // The first tick shows frame 1; the second reaches frame 2, where the two scripts begin
    // sending the clip back and forth.
    runtime->loop().advanceFrames(2);
    // ASSERT ends the test on a mismatch, since lines()[0] below needs an entry.
    ASSERT_EQ(runtime->trace().lines().size(), 1u);
    EXPECT_NE(runtime->trace().lines()[0].find("jump without end"), std::string::npos);
    runtime->loop().advanceFrames(1);  // the loop runs on
}

TEST(ClipTimelineOrder, ClipsStepInCreationOrderOnTheRootOrNot) {
    auto runtime = rt::Runtime::manual();
    std::vector<std::string> order;
    auto first = std::make_shared<Clip>(*runtime, 2);
    auto second = std::make_shared<Clip>(*runtime, 2);
    first->setFrameScript(1, [&] { order.push_back("first"); });
    second->setFrameScript(1, [&] { order.push_back("second"); });
    runtime->root().addChild(second);  // only one of them is shown
    runtime->loop().advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(ClipTimelineOrder, AClipCreatedByAScriptStepsFromTheNextTick) {
    auto runtime = rt::Runtime::manual();
    std::shared_ptr<Clip> child;
    std::vector<int> childFrames;
    auto parent = std::make_shared<Clip>(*runtime, 5);
    parent->setFrameScript(2, [&] {
        child = std::make_shared<Clip>(*runtime, 5);
        child->addFrameObserver([&](int frame) { childFrames.push_back(frame); });
    });
    runtime->loop().advanceFrames(2);
    EXPECT_TRUE(childFrames.empty());
    runtime->loop().advanceFrames(2);
    // The child missed the tick that made it, so ticks 3 and 4 show its frames 1 and 2. The parent
    // is then on frame 4 and has not looped back to make a second child.
    EXPECT_EQ(childFrames, (std::vector<int>{1, 2}));
}

TEST(ClipTimelineOrder, AClipDestroyedByAnotherClipsScriptIsNotStepped) {
    auto runtime = rt::Runtime::manual();
    // Created first, so it steps first and ends victim before victim's turn in the same tick.
    auto killer = std::make_shared<Clip>(*runtime, 2);
    auto victim = std::make_shared<Clip>(*runtime, 2);
    int victimRuns = 0;
    victim->setFrameScript(1, [&] { ++victimRuns; });
    // Tick 3 loops back to frame 1 and runs this again; resetting the now empty pointer does
    // nothing.
    killer->setFrameScript(1, [&] { victim.reset(); });
    runtime->loop().advanceFrames(3);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_EQ(runtime->ticker().liveClips(), 1u);
}

}  // namespace
