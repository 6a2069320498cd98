/*
 * Runs the challenge clip of this library on the display root and checks when its first frame
 * holds it. Each clip test builds a new one, moves it with frames(), play() or gotoAndStop() and
 * reads the current frame and playing state. The remaining checks cover the button's values before
 * a tick and the exact case of a class name.
 */
#include "com/ui/component/TouchButtonBase.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/BuiltLibraries.h"
#include "skins/LegendaryLeague/LegendaryLeague_ChallengeClip.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LegendaryLeague : public testing_support::RuntimeFixture {
protected:
    LegendaryLeague() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }

    std::shared_ptr<skins::LegendaryLeague::LegendaryLeague_ChallengeClip> challenge() {
        auto made = std::dynamic_pointer_cast<skins::LegendaryLeague::LegendaryLeague_ChallengeClip>(
            libraries_.create("LegendaryLeague", "LegendaryLeague_ChallengeClip", rt()));
        EXPECT_NE(made, nullptr);
        rt().root().addChild(made);
        return made;
    }

    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(LegendaryLeague, ChallengeBlockLeftAloneHoldsOnFrameOne) {
    auto clip = challenge();
    ASSERT_NE(clip, nullptr);
    // A clip of one frame would be on frame 1 whatever its script did, so the test asks for more.
    ASSERT_GT(clip->totalFrames(), 1);
    frames(clip->totalFrames() * 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(LegendaryLeague, ChallengeBlockPlayedOnHoldsAgainWhenItComesRoundToFrameOne) {
    auto clip = challenge();
    ASSERT_NE(clip, nullptr);
    frames(1);
    clip->play();
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());

    // One tick has already moved the clip to frame 2, so this many more wrap it once: with 5
    // frames, 4 ticks would show 3, 4, 5 and 1, where it stops again.
    frames(clip->totalFrames() - 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(LegendaryLeague, ChallengeBlockStaysOnTheStateTheGameChooses) {
    auto clip = challenge();
    ASSERT_NE(clip, nullptr);
    frames(1);
    clip->gotoAndStop(clip->totalFrames());
    frames(5);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(LegendaryLeague, ChallengeButtonHasItsValuesBeforeTheFirstFrameRuns) {
    auto clip = challenge();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->challangeBtn->className(), "TouchButton_legendaryLeague");
    EXPECT_EQ(clip->challangeBtn->bgType(), 6);
}

TEST_F(LegendaryLeague, SkinClassesAreFoundOnlyUnderTheirLowerCaseNames) {
    EXPECT_NE(libraries_.create("LegendaryLeague", "skin_LegendaryLeague_main_bottom", rt()), nullptr);
    try {
        // The lookup compares case: this differs from the name just found in its first letter
        // alone.
        libraries_.create("LegendaryLeague", "Skin_LegendaryLeague_main_bottom", rt());
        FAIL() << "a capitalised name was found";
    } catch (const rt::ClassNotFoundError& error) {
        EXPECT_STREQ(error.what(), "unknown class \"Skin_LegendaryLeague_main_bottom\" of library \"LegendaryLeague\"");
    }
}

}  // namespace
