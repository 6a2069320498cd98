/*
 * Exercises the skin machinery on two small test libraries instead of the game's own. Skins are
 * created either by library and class name through SkinLibraries, which covers lookup and its
 * errors, or directly as their concrete classes when a test needs their typed fields. The
 * remaining tests follow the stages of a skin's life: editor parameters at construction, frame 1
 * parameters, nested clip scripts, motion poses and values attached by the game. Directly built
 * skins are mostly left off the root, and frames() still advances them.
 */
#include "com/ui/component/TouchButtonBase.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/FirstFixture/Skin_Fixture_Banner.h"
#include "skins/FirstFixture/Skin_Fixture_Holder.h"
#include "skins/FirstFixture/Skin_Shared_Pop.h"
#include "skins/FixtureB/Skin_Shared_Pop.h"
#include "skins/FixtureLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <type_traits>

namespace {

using com::ui::component::TouchButtonBase;
using skins_test::TestButton;

// Two test libraries: "1stFixture" (not an identifier, so skins::FirstFixture) and "FixtureB",
// both defining Skin_Shared_Pop with other children.
class SkinFixtures : public testing_support::RuntimeFixture {
protected:
    SkinFixtures() { skins_test::registerApplicationClasses(rt().classes(), skins::fixtureLibraries()); }
    skins::SkinLibraries libraries_{skins::fixtureLibraries(), runtime_->classes()};
};

TEST_F(SkinFixtures, OneClassNameResolvesToEachLibrarysOwnDefinition) {
    // Fails at compile time if both names ever refer to one type, which would make the casts below
    // meaningless.
    static_assert(!std::is_same_v<skins::FirstFixture::Skin_Shared_Pop, skins::FixtureB::Skin_Shared_Pop>);
    auto first = libraries_.create("1stFixture", "Skin_Shared_Pop", rt());
    auto second = libraries_.create("FixtureB", "Skin_Shared_Pop", rt());
    EXPECT_TRUE(std::dynamic_pointer_cast<skins::FirstFixture::Skin_Shared_Pop>(first));
    EXPECT_TRUE(std::dynamic_pointer_cast<skins::FixtureB::Skin_Shared_Pop>(second));
    EXPECT_TRUE(first->getChildByName("okBtn"));
    EXPECT_FALSE(first->getChildByName("closeBtn"));
    EXPECT_TRUE(second->getChildByName("closeBtn"));
    EXPECT_EQ(second->totalFrames(), 3);
}

TEST_F(SkinFixtures, KeepsTheGamesNameBesideTheIdentifier) {
    const skins::LibraryInfo& first = libraries_.library("1stFixture");
    EXPECT_EQ(first.identifier, "FirstFixture");
    EXPECT_EQ(first.buttonClass, "TouchButton_FirstFixture");
    EXPECT_EQ(first.perspective, (rt::display::Perspective{40, 100, 50}));
    EXPECT_FALSE(libraries_.library("FixtureB").buttonClass);
    EXPECT_FALSE(libraries_.library("FixtureB").perspective);
    // Lookup takes only the game's name, so the identifier finds nothing. find() reports that with
    // null, whereas create() throws for an unknown library.
    EXPECT_EQ(libraries_.find("FirstFixture"), nullptr);
}

TEST_F(SkinFixtures, UnknownNamesAreErrorsNamingThem) {
    try {
        libraries_.create("1stFixture", "Skin_Missing", rt());
        // FAIL returns from the test, so a call that does not throw cannot reach the next check
        // unnoticed.
        FAIL();
    } catch (const rt::ClassNotFoundError& e) {
        EXPECT_STREQ(e.what(), "unknown class \"Skin_Missing\" of library \"1stFixture\"");
    }
    try {
        libraries_.create("2ndFixture", "Skin_Shared_Pop", rt());
        FAIL();
    } catch (const rt::ClassNotFoundError& e) {
        EXPECT_STREQ(e.what(), "unknown skin library \"2ndFixture\"");
    }
    // A button class the application does not supply.
    rt::classes::ClassRegistry bare("application");
    // The library and the skin class are both known here, so the exception can only concern what
    // the skin needs from the empty registry.
    skins::SkinLibraries without(skins::fixtureLibraries(), bare);
    EXPECT_THROW(without.create("1stFixture", "Skin_Shared_Pop", rt()), rt::ClassNotFoundError);
}

TEST_F(SkinFixtures, EditorParametersComeBeforeTheFirstDeferredLayout) {
    auto pop = std::make_shared<skins::FirstFixture::Skin_Shared_Pop>(rt());
    auto ok = std::dynamic_pointer_cast<TestButton>(pop->okBtn);
    auto plain = std::dynamic_pointer_cast<TestButton>(pop->plainBtn);
    ASSERT_TRUE(ok && plain);
    EXPECT_EQ(ok->label(), "Sign");
    EXPECT_EQ(ok->bgType(), 3);
    EXPECT_EQ(ok->x(), 10);
    EXPECT_EQ(ok->y(), 20);
    EXPECT_EQ(plain->label(), "");
    EXPECT_EQ(plain->bgType(), 1);
    // No layout has run yet, so the label and background type were set before the button first
    // laid itself out.
    EXPECT_TRUE(ok->layouts.empty());
    rt().root().addChild(pop);
    frames(2);
    ASSERT_FALSE(ok->layouts.empty());
    // The first recorded layout already starts with the label. A button laid out before its
    // parameters arrived would have recorded an entry starting with "/", as the unlabelled one
    // does.
    EXPECT_EQ(ok->layouts.front().substr(0, 5), "Sign/");
    EXPECT_EQ(plain->layouts.front().substr(0, 1), "/");
}

TEST_F(SkinFixtures, FrameOneParametersArriveOncePerButtonInstance) {
    auto banner = std::make_shared<skins::FirstFixture::Skin_Fixture_Banner>(rt());
    EXPECT_EQ(banner->getOldAwardBtn->label(), "");
    frames(1);
    EXPECT_EQ(banner->getOldAwardBtn->label(), "Old award");
    EXPECT_EQ(banner->getOldAwardBtn->bgType(), 6);
    banner->getOldAwardBtn->setLabel("Taken");
    frames(4);
    // Returning to frame 1 must leave "Taken" in place, because this button instance has already
    // been served.
    banner->gotoAndPlay(1);
    EXPECT_EQ(banner->getOldAwardBtn->label(), "Taken");
    banner->getOldAwardBtn = rt().classes().createAs<TouchButtonBase>("TouchButton_FirstFixture", rt());
    // The banner is already on frame 1, so it has to leave before it can enter the frame again. No
    // tick follows the second jump: the frame's parameters are applied during gotoAndPlay itself.
    banner->gotoAndPlay(5);
    banner->gotoAndPlay(1);
    EXPECT_EQ(banner->getOldAwardBtn->label(), "Old award");
}

TEST_F(SkinFixtures, TimelineClipChildRunsItsOwnScripts) {
    auto holder = std::make_shared<skins::FirstFixture::Skin_Fixture_Holder>(rt());
    ASSERT_TRUE(holder->panel->nameTxt);
    int done = 0;
    holder->panel->addEventListener("done", [&done](rt::events::Event&) { ++done; });
    // Eight ticks are more than the panel's five frames up to its stop, so an event sent again or
    // a missed stop would show. The panel advances together with its holder.
    frames(8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(holder->panel->currentFrame(), 5);
    EXPECT_FALSE(holder->panel->isPlaying());
    EXPECT_TRUE(holder->coin);
    EXPECT_EQ(holder->coin->name(), "coin");
}

// Expected state of both moving children once the given frame is showing.
struct PoseCase {
    int frame;
    double lightX, lightAlpha;
    rt::display::Transform3D card;
};

TEST_F(SkinFixtures, MotionPosesItsChildrenAsTheFrameChanges) {
    auto holder = std::make_shared<skins::FirstFixture::Skin_Fixture_Holder>(rt());
    EXPECT_EQ(holder->light->blendMode(), "add");
    EXPECT_EQ(holder->card->transform3D(), (rt::display::Transform3D{10, 0, 40, 0, -20, 0, 1, 1, 1}));
    EXPECT_EQ(holder->motionPlayback().tracks().size(), 2u);
    // Between frames 2 and 6 the light moves evenly: x is (frame - 2) * 10 and alpha is (frame -
    // 2) / 4, so frame 4 gives 20 and 0.5. Its alpha drops from the built value 1 to 0 when the
    // span begins. The card keeps its built pose through frame 7 and has changed by frame 9.
    const PoseCase cases[] = {
        {1, 0, 1, {10, 0, 40, 0, -20, 0, 1, 1, 1}},   // before the spans: as built
        {2, 0, 0, {10, 0, 40, 0, -20, 0, 1, 1, 1}},
        {4, 20, 0.5, {10, 0, 40, 0, -20, 0, 1, 1, 1}},
        {6, 40, 1, {10, 0, 40, 0, -20, 0, 1, 1, 1}},
        {7, 40, 1, {10, 0, 40, 0, -20, 0, 1, 1, 1}},  // past its span the light stays put
        {9, 40, 1, {10, 0, 50, 0, 45, 0, 1, 1, 1}},
        {10, 40, 1, {10, 0, 100, 0, 90, 0, 1, 1, 1}},
    };
    int shown = 0;
    for (const PoseCase& c : cases) {
        // Runs just the ticks missing since the previous row. Starting from 0, rows 1, 2 and 4
        // need 1, 1 and 2 ticks, so the rows must stay in ascending frame order.
        frames(c.frame - shown);
        shown = c.frame;
        SCOPED_TRACE(c.frame);
        ASSERT_EQ(holder->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(holder->light->x(), c.lightX);
        EXPECT_DOUBLE_EQ(holder->light->alpha(), c.lightAlpha);
        EXPECT_EQ(holder->card->transform3D(), c.card);
    }
}

TEST_F(SkinFixtures, GameAttachesNamedValues) {
    auto pop = libraries_.create("FixtureB", "Skin_Shared_Pop", rt());
    pop->values()["teamId"] = 7;
    // any_cast needs the exact stored type. The literal 7 is stored as int, so asking for long
    // would throw.
    EXPECT_EQ(std::any_cast<int>(pop->values().at("teamId")), 7);
}

}  // namespace
