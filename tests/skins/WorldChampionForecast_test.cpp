// Which library resolves which class name, and the button class each library's skins use,
// where the names of these libraries suggest otherwise.

#include "support/RuntimeFixture.h"

#include "com/ui/component/TouchButtonBase.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// One row: creating `className` from `library` must give a skin whose child `button` reports
// `buttonClass`. The expected class is spelled out because it cannot be worked out from the
// library's name.
struct Resolves {
    std::string library;
    std::string className;
    std::string button;       // a touch-button child of the skin
    std::string buttonClass;  // the class it was made of
};

// GoogleTest prints the parameter of a failing case through this operator. It has to stay in the
// namespace of the struct to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Resolves& c) {
    return out << c.library << " " << c.className;
}

class LibraryClasses : public testing_support::RuntimeFixture {
protected:
    // Runs after the members are constructed, so `libraries` is built on a registry that does not
    // have the application classes yet. They are in place before a test body creates its first
    // skin.
    void SetUp() override { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries{skins::builtLibraries(), rt().classes()};
};

// The fixture is already a ::testing::Test, so only the parameter interface is mixed in.
// TestWithParam would bring in a second Test base.
class ResolvedByItsLibrary : public LibraryClasses, public ::testing::WithParamInterface<Resolves> {};

TEST_P(ResolvedByItsLibrary, MakesTheSkinWithButtonsOfTheLibrarysClass) {
    const Resolves& c = GetParam();
    auto skin = libraries.create(c.library, c.className, rt());
    // The fatal assertions here and below leave the test before a null pointer is dereferenced.
    ASSERT_NE(skin, nullptr);
    auto button = skin->getChildAs<com::ui::component::TouchButtonBase>(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    // Compares the name the button itself reports. For the Evokers row this is
    // "TouchButton_OperateActivity", which shares nothing with the library's name.
    EXPECT_EQ(button->className(), c.buttonClass);
}

// Neighbouring rows guard against mix-ups: Fireworks uses "TouchButton_TheBestTeam", while the
// library TheBestTeam uses "TouchButton_OperateTheBestTeam".
INSTANTIATE_TEST_SUITE_P(
    Table, ResolvedByItsLibrary,
    ::testing::Values(
        Resolves{"WorldChampionForecast", "Skin_WorldChampionsGameData_CountryDetail", "changeBtn",
                 "TouchButton_WorldChampionsForest"},
        Resolves{"WorldChampionForecast", "Skin_WorldChampionForecast_16RankPop", "btn",
                 "TouchButton_WorldChampionsForest"},
        Resolves{"GlobalTour", "Skin_GlobalTou_LotteryPage", "lotteryBtn", "TouchButton_GlobalTour"},
        Resolves{"DBFTaste", "Skin_OperateActivity_DBFPresentPop", "presentBtn", "TouchButton_DBFTaste"},
        Resolves{"AnniversaryWish", "Skin_OperateActivity_WishPanel", "sendBtn",
                 "TouchButton_AnniversaryWish"},
        Resolves{"Evokers", "Skin_Evokers_Bottom", "addbtn", "TouchButton_OperateActivity"},
        Resolves{"Fireworks", "Skin_Fireworks_DischargePop", "Btn", "TouchButton_TheBestTeam"},
        Resolves{"TheBestTeam", "Skin_TheBestTeam_upgradeitem", "upgradeBtn",
                 "TouchButton_OperateTheBestTeam"},
        Resolves{"Jigsaws", "Jigsaws_RequestContentClip", "requestBtn", "TouchButton_OperateJigsaws"},
        Resolves{"EuropeanTour", "Skin_EuropeanTour_SelectPointPop", "closeBtn",
                 "TouchButton_EuropeanTour"}));

struct Unknown {
    std::string library;
    std::string className;
};

std::ostream& operator<<(std::ostream& out, const Unknown& c) {
    return out << c.library << " " << c.className;
}

// A separate suite from the one above, because a GoogleTest suite has one parameter type.
class UnknownToTheLibrary : public LibraryClasses, public ::testing::WithParamInterface<Unknown> {};

TEST_P(UnknownToTheLibrary, FailsNamingTheClassAndTheLibrary) {
    const Unknown& c = GetParam();
    // Written as try and catch because EXPECT_THROW would not check the message. An exception of
    // another type passes through and is reported by GoogleTest as a failure.
    try {
        libraries.create(c.library, c.className, rt());
        FAIL() << "made " << c.className;
    } catch (const rt::ClassNotFoundError& e) {
        // The first row, for example, must read: unknown class "Skin_GlobalTour_MainPage" of
        // library "GlobalTour".
        EXPECT_EQ(std::string(e.what()),
                  "unknown class \"" + c.className + "\" of library \"" + c.library + "\"");
    }
}

// Some of these classes do exist elsewhere: "Skin_OperateActivity_WishPanel" is made by
// AnniversaryWish in the table above, yet DBFTaste must refuse it. A lookup that ignored the
// library would fail here.
INSTANTIATE_TEST_SUITE_P(Table, UnknownToTheLibrary,
                         ::testing::Values(
                             // The lottery skins are found only under Skin_GlobalTou_.
                             Unknown{"GlobalTour", "Skin_GlobalTour_MainPage"},
                             // Each Skin_OperateActivity_ skin belongs to one of the two libraries.
                             Unknown{"DBFTaste", "Skin_OperateActivity_WishPanel"},
                             Unknown{"AnniversaryWish", "Skin_OperateActivity_DBFPresentPop"},
                             Unknown{"Evokers", "Skin_OperateActivity_DBFAwardItem"},
                             Unknown{"Fireworks", "Skin_TheBestTeam_RightPage"},
                             Unknown{"EurosClash", "Skin_WorldChampionsGameData_CountryDetail"}));

// The class name is the same in both calls and only the library name differs, so the second call
// fails because of the library alone.
TEST_F(LibraryClasses, ThePromotionPopIsFoundUnderTheLibrarysOwnName) {
    EXPECT_NE(libraries.create("2021BlackFriday", "Skin_2021BlackFriday_Pop", rt()), nullptr);
    EXPECT_THROW(libraries.create("BlackFriday2021", "Skin_2021BlackFriday_Pop", rt()),
                 rt::ClassNotFoundError);
}

}  // namespace
