/*
 * Tests skins of one library that are created by name and put on the root. Three tests follow the
 * star clip: record() notes the frame of each "finished" event, while a further listener may stop
 * the clip or send it back. The other two read touch buttons through buttonOf(), to compare their
 * values with a newly made button or to show which spelling of a class name is found.
 */
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include "rt/errors/ClassNotFoundError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TeamCoachSkins : public testing_support::RuntimeFixture {
protected:
    TeamCoachSkins() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }

    std::shared_ptr<skins::Skin> make(std::string_view className) {
        auto skin = libraries_.create("TeamCoach", className, rt());
        rt().root().addChild(skin);
        return skin;
    }

    // Frames at which the star dispatched "finished", in order.
    std::vector<int> finishedFrames;
    // Call this before attaching a listener that moves the clip: the frame is read when the event
    // arrives, and a jump made first would be recorded in place of 10.
    void record(const std::shared_ptr<skins::Skin>& star) {
        star->addEventListener("finished", [this, clip = star.get()](rt::events::Event& e) {
            EXPECT_FALSE(e.bubbles());
            finishedFrames.push_back(clip->currentFrame());
        });
    }

    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(TeamCoachSkins, FullStarSignalsFinishedOncePerPassForAsLongAsItPlays) {
    auto star = make("TeamCoach_FullStarClip");
    const int length = star->totalFrames();
    ASSERT_GE(length, 10);
    record(star);

    // Frame 1 shows at the first tick, frame 10 at the tenth; then one pass every `length` ticks.
    frames(9);
    EXPECT_TRUE(finishedFrames.empty());
    frames(1);
    EXPECT_EQ(finishedFrames, std::vector<int>{10});
    // One signal has come by tick 10. Three more lengths reach frame 10 three more times, which
    // makes four.
    frames(3 * length);
    EXPECT_EQ(finishedFrames, (std::vector<int>{10, 10, 10, 10}));
    EXPECT_TRUE(star->isPlaying());
}

TEST_F(TeamCoachSkins, FullStarStoppedByItsListenerStaysOnFrameTenAndFallsSilent) {
    auto star = make("TeamCoach_FullStarClip");
    record(star);
    star->addEventListener("finished", [clip = star.get()](rt::events::Event&) { clip->stop(); });

    frames(10 + 4 * star->totalFrames());
    EXPECT_EQ(finishedFrames, std::vector<int>{10});
    EXPECT_EQ(star->currentFrame(), 10);
    EXPECT_FALSE(star->isPlaying());
}

TEST_F(TeamCoachSkins, FullStarSentBackByItsListenerSignalsAgainWhenItReachesTenOnceMore) {
    auto star = make("TeamCoach_FullStarClip");
    record(star);
    bool sentBack = false;
    star->addEventListener("finished", [&sentBack, clip = star.get()](rt::events::Event&) {
        // Without this guard the star would go from 3 to 10 and back for as long as it ran.
        if (sentBack) return;
        sentBack = true;
        clip->gotoAndPlay(3);
    });

    // Tick 10 reaches frame 10 and the listener shows frame 3 within that same tick. Six more
    // ticks bring the star to 9, and the seventh to 10 for the second signal.
    frames(10);
    EXPECT_EQ(star->currentFrame(), 3);
    EXPECT_TRUE(star->isPlaying());
    frames(6);
    EXPECT_EQ(finishedFrames, std::vector<int>{10});
    frames(1);
    EXPECT_EQ(finishedFrames, (std::vector<int>{10, 10}));
}

// The skin holds the button, so it must outlive the returned reference. A missing button throws,
// so callers need no null check.
const com::ui::component::TouchButtonBase& buttonOf(const skins::Skin& skin, std::string_view name) {
    auto button = skin.getChildAs<com::ui::component::TouchButtonBase>(name);
    if (!button) throw std::runtime_error("no touch button " + std::string(name));
    return *button;
}

TEST_F(TeamCoachSkins, HonourWallUpgradeButtonKeepsItsDefaultsWhileItsSiblingsTakeTheirValues) {
    auto board = make("Skin_TeamCoach_HonorWall_MainBoard");
    auto skillPanel = make("Skin_TeamCoach_SkillContent");
    // A button straight from the class registry gives the defaults to compare with, so none of
    // them is written out here.
    auto fresh = rt().classes().createAs<com::ui::component::TouchButtonBase>("TouchButton_TeamCoach", rt());

    const auto& upgrade = buttonOf(*board, "upgradeBtn");
    EXPECT_EQ(upgrade.className(), "TouchButton_TeamCoach");
    EXPECT_EQ(upgrade.langId(), fresh->langId());
    EXPECT_EQ(upgrade.bgType(), fresh->bgType());
    EXPECT_EQ(upgrade.fontSize(), fresh->fontSize());
    EXPECT_EQ(upgrade.label(), fresh->label());

    // Both skins have an upgradeBtn: the board's keeps the defaults and the skill panel's takes
    // values, so each name is paired with its skin.
    const struct {
        const skins::Skin& skin;
        const char* name;
    } given[] = {{*board, "goBtn1"}, {*board, "goBtn2"}, {*board, "goBtn3"}, {*skillPanel, "upgradeBtn"}};
    for (const auto& g : given) {
        SCOPED_TRACE(g.name);
        const auto& button = buttonOf(g.skin, g.name);
        EXPECT_EQ(button.langId(), "TeamCoach_" + std::string(g.name));
        EXPECT_NE(button.bgType(), fresh->bgType());
    }
}

TEST_F(TeamCoachSkins, CoachChallengeClassesResolveOnlyAsWritten) {
    const struct {
        const char* written;
        const char* corrected;
        const char* button;
    } names[] = {
        {"Skin_CoachChallenge_Serach", "Skin_CoachChallenge_Search", "searchBtn"},
        {"Skin_CoachChallenge_challengeTeam", "Skin_CoachChallenge_ChallengeTeam", "challengBtn"},
        {"Skin_CoachChallengel_Challenge_Popup", "Skin_CoachChallenge_Challenge_Popup", "replayBtn"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.written);
        EXPECT_EQ(buttonOf(*make(n.written), n.button).className(), "TouchButton_TeamCoach");
        EXPECT_THROW(make(n.corrected), rt::ClassNotFoundError);
    }
}

}  // namespace
