// The one-shot animations of the festival and draw libraries (GoodKickOff's ball lights, the
// Egg_Beater eggs and the Evokers effect): "complete" at the last frame, then held there.

#include "skins/Egg_Beater/Skin_Egg_Beater_eggMC_New.h"
#include "skins/Egg_Beater/Skin_Egg_Beater_egg_open.h"
#include "skins/Evokers/Evokers_EffectClip.h"
#include "skins/GoodKickOff/Skin_GoodKickOff_Ball_light_1.h"
#include "skins/GoodKickOff/Skin_GoodKickOff_Ball_light_2.h"
#include "skins/GoodKickOff/Skin_GoodKickOff_Ball_light_3.h"
#include "support/RuntimeFixture.h"

#include "rt/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Make = std::function<std::shared_ptr<skins::Skin>(rt::Runtime&)>;

// Builds a factory for one skin class. The runtime is an argument of the call and is not captured,
// so the factories can sit in a static table while the runtime comes from the fixture that is
// running.
template <class T>
Make maker() {
    return [](rt::Runtime& runtime) -> std::shared_ptr<skins::Skin> { return std::make_shared<T>(runtime); };
}

struct OneShot {
    const char* name;
    Make make;
    // The frame at which "complete" is expected and the clip then holds. The replay test works out
    // its tick counts and expected lines from it.
    int lastFrame;
};

const std::vector<OneShot>& oneShots() {
    // Static, so the references handed out by oneShot stay valid after the call.
    static const std::vector<OneShot> all = {
        {"Evokers_EffectClip", maker<skins::Evokers::Evokers_EffectClip>(), 9},
        {"Skin_Egg_Beater_eggMC_New", maker<skins::Egg_Beater::Skin_Egg_Beater_eggMC_New>(), 120},
        {"Skin_Egg_Beater_egg_open", maker<skins::Egg_Beater::Skin_Egg_Beater_egg_open>(), 69},
        {"Skin_GoodKickOff_Ball_light_1", maker<skins::GoodKickOff::Skin_GoodKickOff_Ball_light_1>(), 97},
        {"Skin_GoodKickOff_Ball_light_2", maker<skins::GoodKickOff::Skin_GoodKickOff_Ball_light_2>(), 83},
        {"Skin_GoodKickOff_Ball_light_3", maker<skins::GoodKickOff::Skin_GoodKickOff_Ball_light_3>(), 81},
    };
    return all;
}

// Throws on a name that is not in the table, so a misspelled clip in a PlayCase fails its test.
const OneShot& oneShot(const std::string& name) {
    for (const OneShot& shot : oneShots()) {
        if (name == shot.name) return shot;
    }
    throw std::invalid_argument(name);
}

// As `touchline play` runs a clip: what the "complete" listener does ("" nothing, "play", or a
// frame to go to and play), the ticks to run, and the lines it writes.
struct PlayCase {
    std::string clip;
    std::string onComplete;
    int ticks;
    std::vector<std::string> lines;
};

// GoogleTest prints a failing case through this, for example "Evokers_EffectClip on complete=3 for
// 40". An empty action shows as "-".
std::ostream& operator<<(std::ostream& out, const PlayCase& c) {
    return out << c.clip << " on complete=" << (c.onComplete.empty() ? "-" : c.onComplete) << " for "
               << c.ticks;
}

class OneShotFixture : public testing_support::RuntimeFixture {
protected:
    // Written by the listener and by end(), so one comparison checks the events, their order and
    // the final state together.
    std::vector<std::string> lines;

    std::shared_ptr<skins::Skin> start(const PlayCase& c) {
        auto clip = oneShot(c.clip).make(rt());
        // Attached before the listener that plays or jumps, so the frame is read while the clip
        // still stands where it completed: with action "3" the line is "9 complete", not "3
        // complete". The captured pointer is raw because a shared one would let the clip's own
        // listener keep the clip alive.
        clip->addEventListener("complete", [this, raw = clip.get()](rt::events::Event& event) {
            lines.push_back(std::to_string(raw->currentFrame()) + " " + std::string(event.type()));
        });
        if (!c.onComplete.empty()) {
            // Copied, because c may be a temporary that is gone when the clip completes. Text
            // other than "play" goes to std::stoi, so it has to begin with a number.
            const std::string action = c.onComplete;
            clip->addEventListener("complete", [action, raw = clip.get()](rt::events::Event&) {
                if (action == "play")
                    raw->play();
                else
                    raw->gotoAndPlay(std::stoi(action));
            });
        }
        rt().root().addChild(clip);
        return clip;
    }

    void end(const skins::Skin& clip) {
        lines.push_back("end " + std::to_string(clip.currentFrame()) +
                        (clip.isPlaying() ? " playing" : " stopped"));
    }
};

class OneShotPlay : public OneShotFixture, public ::testing::WithParamInterface<PlayCase> {};

// Tick n shows frame n up to the end, so 8 ticks leave a clip that completes at 9 on frame 8,
// still playing. The longer counts run well past the end, so a second "complete" or a restart
// would show as an extra line or another frame.
TEST_P(OneShotPlay, WritesTheFrameEventsAndWhereTheClipEnds) {
    const PlayCase& c = GetParam();
    auto clip = start(c);
    frames(c.ticks);
    end(*clip);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneShotPlay,
    ::testing::Values(
        // Left alone: "complete" once at the last frame, then held for good.
        PlayCase{"Evokers_EffectClip", "", 40, {"9 complete", "end 9 stopped"}},
        PlayCase{"Skin_Egg_Beater_eggMC_New", "", 200, {"120 complete", "end 120 stopped"}},
        PlayCase{"Skin_Egg_Beater_egg_open", "", 200, {"69 complete", "end 69 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_1", "", 200, {"97 complete", "end 97 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_2", "", 200, {"83 complete", "end 83 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_3", "", 200, {"81 complete", "end 81 stopped"}},
        // The stop after the dispatch cancels a play the listener starts.
        PlayCase{"Evokers_EffectClip", "play", 40, {"9 complete", "end 9 stopped"}},
        PlayCase{"Skin_Egg_Beater_eggMC_New", "play", 200, {"120 complete", "end 120 stopped"}},
        PlayCase{"Skin_Egg_Beater_egg_open", "play", 200, {"69 complete", "end 69 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_1", "play", 200, {"97 complete", "end 97 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_2", "play", 200, {"83 complete", "end 83 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_3", "play", 200, {"81 complete", "end 81 stopped"}},
        // A listener that jumps the clip leaves it held where it jumped to.
        PlayCase{"Evokers_EffectClip", "3", 40, {"9 complete", "end 3 stopped"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_3", "1", 200, {"81 complete", "end 1 stopped"}},
        // Plays from creation: one frame short of its end it is still running, nothing sent.
        PlayCase{"Evokers_EffectClip", "", 8, {"end 8 playing"}},
        PlayCase{"Skin_Egg_Beater_egg_open", "", 68, {"end 68 playing"}},
        PlayCase{"Skin_GoodKickOff_Ball_light_2", "", 82, {"end 82 playing"}}));

class OneShotReplay : public OneShotFixture {
protected:
    int ticks_ = 0;
};

// For the clip with last frame 9: 14 ticks complete it and hold it, gotoAndPlay(1) shows frame 1
// at once, 7 more ticks reach frame 8 still playing, and the next 10 cross frame 9 for the second
// "complete" and hold there.
TEST_F(OneShotReplay, EachPassThroughTheLastFrameSendsCompleteOnceMore) {
    for (const OneShot& shot : oneShots()) {
        SCOPED_TRACE(shot.name);
        // Clips of earlier rounds are not taken off the root, but they are held and add no lines.
        // What has to go is the text they already wrote.
        lines.clear();
        auto clip = start({shot.name, "", 0, {}});
        frames(shot.lastFrame + 5);
        clip->gotoAndPlay(1);
        frames(shot.lastFrame - 2);
        end(*clip);
        frames(10);
        end(*clip);
        const std::string last = std::to_string(shot.lastFrame);
        EXPECT_EQ(lines, (std::vector<std::string>{last + " complete",
                                                   "end " + std::to_string(shot.lastFrame - 1) + " playing",
                                                   last + " complete", "end " + last + " stopped"}));
    }
}

TEST_F(OneShotReplay, TheThreeBallLightsCompleteAtDifferentTimes) {
    std::vector<std::string> arrivals;
    std::vector<std::shared_ptr<skins::Skin>> lights;
    for (const char* name : {"Skin_GoodKickOff_Ball_light_1", "Skin_GoodKickOff_Ball_light_2",
                             "Skin_GoodKickOff_Ball_light_3"}) {
        auto light = oneShot(name).make(rt());
        light->addEventListener("complete", [&arrivals, name, this](rt::events::Event&) {
            arrivals.push_back(std::string(name) + " at tick " + std::to_string(ticks_));
        });
        rt().root().addChild(light);
        lights.push_back(light);
    }
    // The counter is set before the tick runs, so a listener called during tick 81 reports 81. The
    // three lights share these ticks and arrivals fills in order of completion, the reverse of the
    // order they were made in.
    for (ticks_ = 1; ticks_ <= 120; ++ticks_) frames(1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Skin_GoodKickOff_Ball_light_3 at tick 81",
                                                  "Skin_GoodKickOff_Ball_light_2 at tick 83",
                                                  "Skin_GoodKickOff_Ball_light_1 at tick 97"}));
}

}  // namespace
