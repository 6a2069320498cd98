/*
 * Builds skins of the two ranking libraries by library and class name and checks what comes back.
 * A fixture registers the application's classes and holds the library lookup; the tests then cast
 * the created skin or fetch its children by name. Single tests look at the award popup, the two
 * notices and the report row without running a frame. A table-driven test builds the shared
 * screens from both libraries and asks for each name in the wrong one as well, which must fail
 * with an exact message.
 */
#include "com/ui/component/TouchButtonBase.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/BuiltLibraries.h"
#include "skins/LegendRanking/Skin_LegendRanking_Awardpopup.h"
#include "skins/LegendRanking/Skin_LegendRanking_CapChangePop.h"
#include "skins/LegendRanking/Skin_LegendRanking_PointLimitPop.h"
#include "skins/LegendRanking/Skin_LegendRanking_ReportItem.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class RankingLibraries : public testing_support::RuntimeFixture {
protected:
    // Runs after libraries_ has been built, since members are initialised before the constructor
    // body, and before a test first calls create.
    RankingLibraries() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(RankingLibraries, AwardPopLogoIsPlacedIn3DFromConstruction) {
    auto pop = std::dynamic_pointer_cast<skins::LegendRanking::Skin_LegendRanking_Awardpopup>(
        libraries_.create("LegendRanking", "Skin_LegendRanking_Awardpopup", rt()));
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->logo1->transform3D().has_value());
    EXPECT_FALSE(pop->topbar->transform3D().has_value());
}

TEST_F(RankingLibraries, CapChangeAndPointLimitNoticesAreDistinctClasses) {
    auto cap = libraries_.create("LegendRanking", "Skin_LegendRanking_CapChangePop", rt());
    auto limit = libraries_.create("LegendRanking", "Skin_LegendRanking_PointLimitPop", rt());
    EXPECT_NE(std::dynamic_pointer_cast<skins::LegendRanking::Skin_LegendRanking_CapChangePop>(cap), nullptr);
    // The cast would also succeed for a derived class, so this null result shows that the point
    // limit notice is not a kind of cap notice.
    EXPECT_EQ(std::dynamic_pointer_cast<skins::LegendRanking::Skin_LegendRanking_CapChangePop>(limit), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<skins::LegendRanking::Skin_LegendRanking_PointLimitPop>(limit), nullptr);
}

TEST_F(RankingLibraries, ReportRowButtonsHaveTheirValuesBeforeAnyFrameRuns) {
    auto row = std::dynamic_pointer_cast<skins::LegendRanking::Skin_LegendRanking_ReportItem>(
        libraries_.create("LegendRanking", "Skin_LegendRanking_ReportItem", rt()));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lookBtn->bgType(), 2);
    EXPECT_EQ(row->rechallengeBtn->bgType(), 3);
    EXPECT_EQ(row->challengeBtn->bgType(), 6);
}

// The shared screens exist in both ranking libraries under each one's own class names, each
// with its own library's buttons; neither library resolves the other's names.
struct SharedScreenCase {
    // The tail of the class name: "PointTip" gives Skin_LegendRanking_PointTip and
    // Skin_MidSeasonRank_PointTip. It also names the test, so it must be unique and alphanumeric.
    const char* screen;
};

const SharedScreenCase kSharedScreens[] = {
    {"BuyChallengeTimePop"}, {"BuyPowerPop"}, {"CapChangePop"}, {"PointLimitPop"}, {"TimeLimitPop"}, {"PointTip"},
};

class RankingSharedScreens : public RankingLibraries, public ::testing::WithParamInterface<SharedScreenCase> {};

TEST_P(RankingSharedScreens, EachLibraryBuildsItsOwnWithItsOwnButtons) {
    for (const char* feature : {"LegendRanking", "MidSeasonRank"}) {
        const std::string className = std::string("Skin_") + feature + "_" + GetParam().screen;
        auto skin = libraries_.create(feature, className, rt());
        const std::string buttonName = std::string(GetParam().screen) == "BuyChallengeTimePop" ? "okBtn" : "btn";
        auto button = skin->getChildAs<com::ui::component::TouchButtonBase>(buttonName);
        ASSERT_NE(button, nullptr) << className;
        EXPECT_EQ(button->className(), std::string("TouchButton_") + feature);

        const char* other = std::string(feature) == "LegendRanking" ? "MidSeasonRank" : "LegendRanking";
        // Caught by hand because the message is compared as well as the type. ADD_FAILURE does not
        // return, so the loop still goes on to the second library.
        try {
            libraries_.create(other, className, rt());
            ADD_FAILURE() << other << " built " << className;
        } catch (const rt::ClassNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "unknown class \"" + className + "\" of library \"" + other + "\"");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SixScreens, RankingSharedScreens, ::testing::ValuesIn(kSharedScreens),
                         [](const auto& row) { return std::string(row.param.screen); });

}  // namespace
