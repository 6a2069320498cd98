#include "com/ui/component/TouchButtonBase.h"
#include "rt/display/Clip.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/AnnualFinals/AnnualFinals_TrophyClip.h"
#include "skins/AnnualFinals/Skin_AnnualFinals_qualifyinground_Bottom.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AnnualFinals : public testing_support::RuntimeFixture {
protected:
    void SetUp() override { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(AnnualFinals, TrophyLogoIsPlacedIn3DFromConstruction) {
    auto trophy = std::dynamic_pointer_cast<skins::AnnualFinals::AnnualFinals_TrophyClip>(
        libraries_.create("AnnualFinals", "AnnualFinals_TrophyClip", rt()));
    ASSERT_NE(trophy, nullptr);
    EXPECT_TRUE(trophy->logo1->transform3D().has_value());
}

// Two name cards share a child name; each is its own library's clip with its own library's button.
struct NameCardCase {
    const char* library;
    const char* className;
    const char* buttonClass;
    const char* otherLibrary;
};

const NameCardCase kNameCards[] = {
    {"AnnualFinals",  "AnnualFinals_NameCardClip",  "TouchButton_AnnualFinals",  "MidSeasonRank"},
    {"MidSeasonRank", "MidSeasonRank_NameCardClip", "TouchButton_MidSeasonRank", "AnnualFinals"},
};

class AnnualFinalsNameCards : public AnnualFinals, public ::testing::WithParamInterface<NameCardCase> {};

TEST_P(AnnualFinalsNameCards, EachLibraryResolvesItsOwnCardWithItsOwnButtonClass) {
    const NameCardCase& c = GetParam();
    auto card = libraries_.create(c.library, c.className, rt());
    auto btn = card->getChildAs<com::ui::component::TouchButtonBase>("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->className(), c.buttonClass);
    EXPECT_THROW(libraries_.create(c.otherLibrary, c.className, rt()), rt::ClassNotFoundError);
}

INSTANTIATE_TEST_SUITE_P(TwoLibraries, AnnualFinalsNameCards, ::testing::ValuesIn(kNameCards),
                         [](const auto& row) { return std::string(row.param.library); });

// The drawn buttons of the bottom bar are the application's art, made by its class.
class AnnualFinalsArt : public testing_support::RuntimeFixture {};

TEST_F(AnnualFinalsArt, BottomBarArtComesFromTheApplicationClassAndOnlyRefreshIsATouchButton) {
    std::vector<std::shared_ptr<rt::display::Clip>> made;
    rt().classes().registerClass("Skin_AnnualFinals_Btn", [&made](rt::Runtime& runtime) {
        made.push_back(std::make_shared<rt::display::Clip>(runtime, 2));
        return made.back();
    });
    skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
    skins::SkinLibraries libraries(skins::builtLibraries(), rt().classes());

    auto bar = std::dynamic_pointer_cast<skins::AnnualFinals::Skin_AnnualFinals_qualifyinground_Bottom>(
        libraries.create("AnnualFinals", "Skin_AnnualFinals_qualifyinground_Bottom", rt()));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(made.size(), 3U);
    EXPECT_EQ(bar->getChildByName("formBtn"), made[0]);
    EXPECT_EQ(bar->getChildByName("rankBtn"), made[1]);
    EXPECT_EQ(bar->getChildByName("reportBtn"), made[2]);
    EXPECT_EQ(bar->getChildAs<com::ui::component::TouchButtonBase>("mcAddbtn"), nullptr);
    EXPECT_EQ(bar->RefreshBtn->className(), "TouchButton_AnnualFinals");
}

}  // namespace
