/*
 * Checks when the button inside an award banner receives its background type and language id: it
 * holds defaults after construction and gets the values when the banner shows frame 1. The
 * parameterized tests create skins of both libraries by name and attach them to the root, while
 * the EuropaBannerField tests construct one banner class directly so that they can swap the button
 * in its public field. Time moves only through frames() and explicit jumps. A value that a test
 * sets on a served button acts as a marker, since a second application would overwrite it.
 */
#include "com/ui/component/TouchButtonBase.h"
#include "skins/BuiltLibraries.h"
#include "skins/CrossServerEuropa/Skin_CrossServerEuropa_Award_BannerMC.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using com::ui::component::TouchButtonBase;

// The award banners of both libraries and the values their editor gave getOldAwardBtn; the
// bottom bar beside each banner gets its button's values in its constructor instead.
struct AwardCase {
    const char* name;
    const char* library;
    const char* banner;
    const char* bottom;
    const char* buttonClass;
    int bannerBgType;
    const char* bannerLangId;
};

// The banner values differ between the rows, 3 against 6, so a value fixed for one library would
// fail the other.
const AwardCase kAwardCases[] = {
    // name               library              banner                                   bottom bar                               button class                     bg  language id
    {"CrossServerEuropa", "CrossServerEuropa", "Skin_CrossServerEuropa_Award_BannerMC", "Skin_CrossServerEuropa_Award_BottomMC", "TouchButton_CrossServerEuropa", 3, "crossEuropa_getOldAward"},
    {"AllianceNewGame",   "AllianceNewGame",   "Skin_AllianceNewGame_Award_BannerMC",   "Skin_AllianceNewGame_Award_BottomMC",   "TouchButton_alliancenewgame",   6, "allianceNewGame_getOldAward"},
};

// Differs from the table's 3 and 6 and from the 5 set by the tests, so a check can tell an
// untouched button from a filled or restyled one.
constexpr int kDefaultBgType = 1;

class AwardBanner : public testing_support::RuntimeFixture, public ::testing::WithParamInterface<AwardCase> {
protected:
    AwardBanner() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }

    std::shared_ptr<skins::Skin> make(const char* className) {
        auto skin = libraries_.create(GetParam().library, className, rt());
        rt().root().addChild(skin);
        return skin;
    }
    // Uses EXPECT because a gtest ASSERT can only return from a void function. A missing child
    // therefore comes back as null, and callers must assert on the result before they dereference
    // it.
    static std::shared_ptr<TouchButtonBase> button(const skins::Skin& skin, const char* name) {
        auto found = skin.getChildAs<TouchButtonBase>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void expectBannerValues(const TouchButtonBase& b) const {
        EXPECT_EQ(b.bgType(), GetParam().bannerBgType);
        EXPECT_EQ(b.langId(), GetParam().bannerLangId);
    }
    static void expectDefaults(const TouchButtonBase& b) {
        EXPECT_EQ(b.bgType(), kDefaultBgType);
        EXPECT_EQ(b.langId(), "");
    }

    // Members are initialised before the constructor body runs, so this receives the class
    // registry before the application's classes are added to it. Creating skins has to wait until
    // the body has finished.
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_P(AwardBanner, ButtonKeepsItsDefaultsUntilTheBannerFirstShowsFrameOne) {
    auto banner = make(GetParam().banner);
    auto old = button(*banner, "getOldAwardBtn");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->className(), GetParam().buttonClass);
    expectDefaults(*old);

    // A new clip has not shown a frame yet, so the first tick shows frame 1 rather than frame 2.
    frames(1);
    EXPECT_EQ(banner->currentFrame(), 1);
    expectBannerValues(*old);
}

TEST_P(AwardBanner, ShowingFrameOneAgainDoesNotApplyTheValuesTwice) {
    auto banner = make(GetParam().banner);
    auto old = button(*banner, "getOldAwardBtn");
    ASSERT_NE(old, nullptr);
    int framesOne = 0;
    // Added before the first tick, so the first showing of frame 1 is counted too.
    banner->addFrameObserver([&framesOne](int frame) { framesOne += frame == 1 ? 1 : 0; });

    frames(1);
    // The game restyles the button after the banner gave it its values.
    old->setBgType(5);
    old->setLangId("game_restyled");

    // The banner never stops: it loops round to frame 1, and the game also sends it back there.
    frames(banner->totalFrames());
    EXPECT_EQ(banner->currentFrame(), 1);
    banner->gotoAndPlay(1);
    frames(1);
    // The first showing and the loop already make two. The lower bound leaves open whether a jump
    // to frame 1 while it is showing counts as another.
    EXPECT_GE(framesOne, 2);
    EXPECT_TRUE(banner->isPlaying());
    EXPECT_EQ(old->bgType(), 5);
    EXPECT_EQ(old->langId(), "game_restyled");
}

TEST_P(AwardBanner, ASecondBannerAppliesItsOwnValuesAtItsOwnFrameOne) {
    auto first = make(GetParam().banner);
    frames(1);
    auto firstButton = button(*first, "getOldAwardBtn");
    ASSERT_NE(firstButton, nullptr);
    firstButton->setBgType(5);

    auto second = make(GetParam().banner);
    auto secondButton = button(*second, "getOldAwardBtn");
    ASSERT_NE(secondButton, nullptr);
    ASSERT_NE(secondButton, firstButton);
    expectDefaults(*secondButton);

    // The first banner has already served its button, so this fails if the record of served
    // buttons were shared between banners.
    frames(1);
    expectBannerValues(*secondButton);
    EXPECT_EQ(firstButton->bgType(), 5);
}

TEST_P(AwardBanner, BottomBarButtonHasItsValuesRightAfterConstruction) {
    auto bottom = make(GetParam().bottom);
    auto award = button(*bottom, "getAwardBtn");
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->className(), GetParam().buttonClass);
    // Both libraries use 3 here, although the AllianceNewGame banner gives its own button 6. No
    // tick has run, so the value must come from construction.
    EXPECT_EQ(award->bgType(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, AwardBanner, ::testing::ValuesIn(kAwardCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The values go once to each button instance the field holds, not once per banner.
class EuropaBannerField : public testing_support::RuntimeFixture {
protected:
    EuropaBannerField() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(EuropaBannerField, AButtonTheGamePutsInTheFieldGetsTheValuesAtTheNextFrameOne) {
    const auto& classes = libraries_.registry("CrossServerEuropa");
    auto banner = std::make_shared<skins::CrossServerEuropa::Skin_CrossServerEuropa_Award_BannerMC>(rt(), classes);
    frames(1);
    // This copy keeps the old button alive after the field is overwritten, for the last check.
    auto first = banner->getOldAwardBtn;
    first->setBgType(5);

    auto replacement = classes.createAs<TouchButtonBase>("TouchButton_CrossServerEuropa", rt());
    banner->getOldAwardBtn = replacement;
    // From frame 1, totalFrames() - 1 ticks reach the last frame, where the replacement must still
    // hold its defaults. One more tick wraps to frame 1 and fills it.
    frames(banner->totalFrames() - 1);
    EXPECT_EQ(replacement->bgType(), kDefaultBgType);
    frames(1);
    EXPECT_EQ(banner->currentFrame(), 1);
    EXPECT_EQ(replacement->bgType(), 3);
    EXPECT_EQ(replacement->langId(), "crossEuropa_getOldAward");
    EXPECT_EQ(first->bgType(), 5);
}

TEST_F(EuropaBannerField, EveryButtonServedIsRememberedWhenItComesBack) {
    const auto& classes = libraries_.registry("CrossServerEuropa");
    auto banner = std::make_shared<skins::CrossServerEuropa::Skin_CrossServerEuropa_Award_BannerMC>(rt(), classes);
    frames(1);
    auto a = banner->getOldAwardBtn;
    a->setLangId("game");

    auto b = classes.createAs<TouchButtonBase>("TouchButton_CrossServerEuropa", rt());
    banner->getOldAwardBtn = b;
    frames(banner->totalFrames());
    ASSERT_EQ(banner->currentFrame(), 1);
    EXPECT_EQ(b->langId(), "crossEuropa_getOldAward");

    // By now the banner has served a and then b. If it remembered just the latest button, a would
    // look new here and lose "game". The detour over frame 3 makes the return to frame 1 a real
    // change of frame.
    banner->getOldAwardBtn = a;
    banner->gotoAndStop(3);
    banner->gotoAndPlay(1);
    EXPECT_EQ(a->langId(), "game");
}

TEST_F(EuropaBannerField, AButtonServedAndDroppedIsNotKeptAlive) {
    const auto& classes = libraries_.registry("CrossServerEuropa");
    auto banner = std::make_shared<skins::CrossServerEuropa::Skin_CrossServerEuropa_Award_BannerMC>(rt(), classes);
    frames(1);
    std::weak_ptr<TouchButtonBase> first = banner->getOldAwardBtn;
    // The child must be removed while the field still points to it. Replacing the field then drops
    // the other reference, so the weak pointer expires only if the banner's record of served
    // buttons does not own them.
    banner->removeChild(banner->getOldAwardBtn);
    banner->getOldAwardBtn = classes.createAs<TouchButtonBase>("TouchButton_CrossServerEuropa", rt());
    EXPECT_TRUE(first.expired());
}

}  // namespace
