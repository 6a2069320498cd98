/*
 * Plays animation skins tick by tick and compares the events they send, where they come to rest
 * and when their child clips start with a table of expected results. For each row the test reads
 * the event types from the skin's catalogue entry, attaches a recorder for each type, then
 * attaches listeners that may play, stop or move the clip in response. Only then does the skin
 * join the root and the ticks begin. After a tick the test can also act as the game and play a
 * held clip again.
 */
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a listener of a frame event does to the clip: "play", "stop", "goto N" (go to N and
// play) or "" (it only hears the event).
struct Listener {
    // Event type that triggers the action.
    std::string event;
    std::string action;
};

struct FrameCase {
    const char* name;
    const char* library;
    const char* className;
    // The number of plays available: 2 starts a clip held on frame 1 and later continues it from
    // its next hold, while 0 leaves it held.
    std::vector<Listener> listeners;
    // How many times the game plays the clip again each time it finds it held after a tick.
    int gamePlays;
    // Must be large enough to reach the final frame and any waits on the way. Where the clip ends
    // still playing, it also decides the final frame.
    int ticks;
    // "<frame> <type>" of every frame event, in order.
    std::vector<std::string> events;
    int finalFrame;
    bool finalPlaying;
    // "<frame> <child>" for each child clip held at creation that the skin starts later.
    std::vector<std::string> starts = {};
};

// While a clip keeps playing, tick N shows frame N. With two game plays the start animation is
// released after tick 1, sends state1 at tick 110, stops at 128, is released again and rests on
// 146 well within 200 ticks. In the "goto 30" row, a clip that kept playing after the jump would
// pass 40 and 57 again, so the single entry for each proves that it was held on 30.
const FrameCase kFrameCases[] = {
    // Start animations wait on frame 1 for the game, hold at 128 and, played again, at 146.
    {"StartNeverPlayedStaysOnFrameOneSilent", "Game", "Skin_Game_Start_Animation", {}, 0, 200, {}, 1, false},
    {"StartPlayedOnceSignalsOnceAndHoldsOn128", "Game", "Skin_Game_Start_Animation", {}, 1, 200, {"110 state1"}, 128, false},
    {"StartPlayedAgainHoldsOn146WithoutEvents", "Game", "Skin_Game_Start_Animation", {}, 2, 200, {"110 state1"}, 146, false},
    {"ZhStartPlayedAgainHoldsOn146WithoutEvents", "Game", "Skin_Game_Start_Animation_zh", {}, 2, 200, {"110 state1"}, 146, false},
    {"ZhStartNeverPlayedStaysOnFrameOne", "Game", "Skin_Game_Start_Animation_zh", {}, 0, 50, {}, 1, false},
    // End animations play at once; a play started by the "complete" listener is cancelled.
    {"WinPlaysOutAndHoldsOn57", "Game", "Skin_Game_EndAnim_Win", {}, 0, 100,
     {"29 state1", "40 state2", "57 complete"}, 57, false},
    {"WinCompleteListenerPlayIsCancelled", "Game", "Skin_Game_EndAnim_Win", {{"complete", "play"}}, 0, 100,
     {"29 state1", "40 state2", "57 complete"}, 57, false},
    {"Win2CompleteListenerPlayIsCancelled", "Game", "Skin_Game_EndAnim_Win2", {{"complete", "play"}}, 0, 100,
     {"29 state1", "40 state2", "57 complete"}, 57, false},
    {"CampaignWinCompleteListenerPlayIsCancelled", "Game", "Skin_CampaignGame_EndAnim_Win", {{"complete", "play"}}, 0,
     100, {"29 state1", "40 state2", "65 complete"}, 65, false},
    {"DrawCompleteListenerPlayIsCancelled", "Game", "Skin_PVPGame_EndAnim_Draw", {{"complete", "play"}}, 0, 100,
     {"29 state1", "40 state2", "65 complete"}, 65, false},
    {"LoseCompleteListenerPlayIsCancelled", "Game", "Skin_Game_EndAnim_Lose", {{"complete", "play"}}, 0, 100,
     {"18 state1", "39 state2", "52 complete"}, 52, false},
    {"Lose2CompleteListenerPlayIsCancelled", "Game", "Skin_Game_EndAnim_Lose2", {{"complete", "play"}}, 0, 100,
     {"18 state1", "39 state2", "52 complete"}, 52, false},
    {"WinCompleteListenerJumpIsHeldWhereItLands", "Game", "Skin_Game_EndAnim_Win", {{"complete", "goto 30"}}, 0, 100,
     {"29 state1", "40 state2", "57 complete"}, 30, false},
    {"WinCuePointListenerStopHoldsTheClip", "Game", "Skin_Game_EndAnim_Win", {{"state1", "stop"}}, 0, 100,
     {"29 state1"}, 29, false},
    // Reward clips stop before each event, so their listeners may play them on.
    {"RewardStateListenerThatWaitsLeavesItOn34", "Game", "Skin_Game_FirstPass", {{"state1", ""}}, 0, 100,
     {"34 state1"}, 34, false},
    {"RewardStateListenerThatPlaysReaches47", "Game", "Skin_Game_FirstPass", {{"state1", "play"}}, 0, 100,
     {"34 state1", "47 complete"}, 47, false},
    {"LeagueRewardStateListenerThatPlaysReaches47", "Game", "Skin_Game_PassLeagueReward", {{"state1", "play"}}, 0, 100,
     {"34 state1", "47 complete"}, 47, false},
    {"LeagueRewardStateListenerThatWaitsLeavesItOn34", "Game", "Skin_Game_PassLeagueReward", {}, 0, 100,
     {"34 state1"}, 34, false},
    // Team creation onboarding.
    {"SelectCompleteListenerPlayIsCancelled", "TeamCreate", "Skin_CreateTeam_select", {{"complete", "play"}}, 0, 100,
     {"35 complete"}, 35, false},
    {"TeamInReadyListenerThatWaitsStartsNoLabel", "TeamCreate", "Skin_TeamIn_NewAnimation2", {{"ready", ""}}, 0, 100,
     {"1 ready"}, 1, false},
    {"TeamInReadyListenerThatPlaysStartsTheLabelsInOrder", "TeamCreate", "Skin_TeamIn_NewAnimation2",
     {{"ready", "play"}}, 0, 100, {"1 ready", "8 showLightParticles", "64 complete"}, 64, false,
     {"17 playerLabel9", "18 playerLabel7", "20 playerLabel11", "22 playerLabel8", "24 playerLabel10", "26 playerLabel1",
      "28 playerLabel6", "30 playerLabel2", "32 playerLabel5", "34 playerLabel3", "36 playerLabel4"}},
    {"TeamInCompleteListenerThatPlaysGoesPast64", "TeamCreate", "Skin_TeamIn_NewAnimation2",
     {{"ready", "play"}, {"complete", "play"}}, 0, 70, {"1 ready", "8 showLightParticles", "64 complete"}, 70, true,
     {"17 playerLabel9", "18 playerLabel7", "20 playerLabel11", "22 playerLabel8", "24 playerLabel10", "26 playerLabel1",
      "28 playerLabel6", "30 playerLabel2", "32 playerLabel5", "34 playerLabel3", "36 playerLabel4"}},
    {"StepSuccessFinalListenerPlayIsCancelled", "TeamCreate", "skin_teamcreate_step_success_mc",
     {{"showOverAndHideOver", "play"}}, 0, 100, {"24 hideBeforeOver", "45 showSuccessOver", "59 showOverAndHideOver"},
     59, false},
};

class FrameEvents : public testing_support::RuntimeFixture, public ::testing::WithParamInterface<FrameCase> {};

// An empty action matches no branch, so that listener only hears the event. For "goto 30" the text
// after the five-character prefix is parsed as 30; stoi throws if no number follows.
void perform(rt::display::Clip& clip, const std::string& action) {
    if (action == "play") clip.play();
    if (action == "stop") clip.stop();
    if (action.starts_with("goto ")) clip.gotoAndPlay(std::stoi(action.substr(5)));
}

TEST_P(FrameEvents, EventsFinalFrameAndState) {
    const FrameCase& c = GetParam();
    skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
    skins::SkinLibraries libraries(skins::builtLibraries(), rt().classes());
    auto skin = libraries.create(c.library, c.className, rt());
    const skins::SkinInfo* info = libraries.library(c.library).findSkin(c.className);
    ASSERT_NE(info, nullptr);

    std::vector<std::string> events;
    // A set, so that a type sent on several frames still gets one recorder; two recorders would
    // log each event twice.
    std::set<std::string> types;
    for (const auto& script : info->frameScripts) {
        for (std::string_view action : script.actions) {
            // The prefix is nine characters long, so "dispatch state1" yields "state1". Other
            // kinds of action are skipped.
            if (action.starts_with("dispatch ")) types.emplace(action.substr(9));
        }
    }
    for (const std::string& type : types) {
        // Registered before the acting listeners so that the frame is read before one of them
        // moves the clip: the "goto 30" row expects "57 complete", not "30 complete". The raw
        // pointer avoids a cycle, since a shared pointer held by the skin's own listener would
        // keep the skin alive.
        skin->addEventListener(type, [&events, clip = skin.get()](rt::events::Event& e) {
            EXPECT_FALSE(e.bubbles());
            events.push_back(std::to_string(clip->currentFrame()) + " " + e.type());
        });
    }
    for (const Listener& listener : c.listeners) {
        skin->addEventListener(listener.event,
                               [action = listener.action, clip = skin.get()](rt::events::Event&) { perform(*clip, action); });
    }
    // Collected before the first tick, while the children are still as their constructor left
    // them. Children that are not clips cast to null and are left out, as are clips already
    // playing.
    std::vector<std::shared_ptr<rt::display::Clip>> waiting;
    for (const auto& child : skin->children()) {
        auto clip = std::dynamic_pointer_cast<rt::display::Clip>(child);
        if (clip && !clip->isPlaying()) waiting.push_back(clip);
    }
    rt().root().addChild(skin);

    std::vector<std::string> starts;
    int plays = c.gamePlays;
    for (int tick = 0; tick < c.ticks; ++tick) {
        frames(1);
        // Taken by reference so that reset() empties the slot itself. Each child is then recorded
        // at its first start only, even though it goes on playing in later ticks.
        for (auto& clip : waiting) {
            if (clip && clip->isPlaying()) {
                starts.push_back(std::to_string(skin->currentFrame()) + " " + clip->name());
                clip.reset();
            }
        }
        // Checked after the tick, so a play given here shows its first new frame on the next one.
        // It is also checked after the child starts are recorded, which keeps their frame numbers
        // tied to this tick.
        if (!skin->isPlaying() && plays > 0) {
            --plays;
            skin->play();
        }
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(skin->currentFrame(), c.finalFrame);
    EXPECT_EQ(skin->isPlaying(), c.finalPlaying);
    // The order counts too: by tick, and by child order within one tick. Rows that leave out
    // starts expect no waiting child to begin playing.
    EXPECT_EQ(starts, c.starts);
}

INSTANTIATE_TEST_SUITE_P(MatchAndOnboarding, FrameEvents, ::testing::ValuesIn(kFrameCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
