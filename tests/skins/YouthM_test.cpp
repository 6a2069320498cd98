/*
 * Creates the same class names from the libraries "YouthM" and "YouthM2" and checks that each
 * answers with its own definition. The fixture registers the application classes on a new runtime
 * for each test, so both revisions live side by side in one registry. The parameterised test
 * compares the two skins through child names taken from a table, and the plain tests compare them
 * through their C++ types and typed members. The last test covers classes that the second library
 * does not have.
 */
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/YouthM/Skin_YouthM_ContractBar.h"
#include "skins/YouthM/Skin_YouthM_FormatItem.h"
#include "skins/YouthM2/Skin_YouthM_ContractBar.h"
#include "skins/YouthM2/Skin_YouthM_FormatItem.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One class name, defined by both revisions of the youth library with one child named otherwise.
struct RevisedClass {
    const char* className;
    // Child that must be present in the skin from "YouthM" and absent from the one from "YouthM2";
    // `secondOnly` is the reverse.
    const char* firstOnly;
    const char* secondOnly;
    // Children that both revisions must have under the same name and with the same C++ type.
    std::vector<const char*> shared;
};

const RevisedClass kRevised[] = {
    {"Skin_YouthM_ContractBar",
     "dismissPlayerBtn",
     "dismissBtn",
     {"backLabel", "label1", "label7", "noPlayer", "numTxt", "capSort", "maxSort", "onekeyBtn"}},
    {"Skin_YouthM_FormatItem",
     "isSFormat",
     "isSelect",
     {"formatAdd", "formatName", "typeName", "format", "formatType", "selectBtn"}},
};

class YouthMRevisions : public testing_support::RuntimeFixture,
                        public ::testing::WithParamInterface<RevisedClass> {
protected:
    // The body runs after `libraries_` is initialised, so the classes are registered last but
    // still before any test body.
    YouthMRevisions() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_P(YouthMRevisions, EachLibraryBuildsItsOwnDefinition) {
    const RevisedClass& c = GetParam();
    auto first = libraries_.create("YouthM", c.className, rt());
    auto second = libraries_.create("YouthM2", c.className, rt());

    EXPECT_NE(first->getChildByName(c.firstOnly), nullptr);
    EXPECT_EQ(first->getChildByName(c.secondOnly), nullptr);
    EXPECT_NE(second->getChildByName(c.secondOnly), nullptr);
    EXPECT_EQ(second->getChildByName(c.firstOnly), nullptr);
    // Together with the four checks above, equal counts show that the child was renamed rather
    // than added or dropped.
    EXPECT_EQ(first->numChildren(), second->numChildren());
    for (const char* name : c.shared) {
        SCOPED_TRACE(name);
        auto a = first->getChildByName(name);
        auto b = second->getChildByName(name);
        // Both pointers must be checked first: typeid on a dereferenced null pointer to a
        // polymorphic type throws std::bad_typeid.
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // On polymorphic objects typeid gives the dynamic type, so a subclass in one revision
        // would count as a difference.
        EXPECT_EQ(typeid(*a), typeid(*b));
    }
}

// Uses the class name as the test name. GoogleTest requires such names to be unique and to hold
// only letters, digits and underscores, which a new row must respect too.
INSTANTIATE_TEST_SUITE_P(BothRevisedClasses, YouthMRevisions, ::testing::ValuesIn(kRevised),
                         [](const auto& p) { return std::string(p.param.className); });

// Reuses the set-up for tests that run once, outside the table. They have no parameter, so they
// must not call GetParam().
class YouthMTypes : public YouthMRevisions {};

TEST_F(YouthMTypes, CreatedByNameEachIsTheTypeOfItsOwnLibrary) {
    auto bar1 = libraries_.create("YouthM", "Skin_YouthM_ContractBar", rt());
    auto bar2 = libraries_.create("YouthM2", "Skin_YouthM_ContractBar", rt());
    auto first = std::dynamic_pointer_cast<skins::YouthM::Skin_YouthM_ContractBar>(bar1);
    auto second = std::dynamic_pointer_cast<skins::YouthM2::Skin_YouthM_ContractBar>(bar2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The two classes share a name but sit in different namespaces; the failed cast shows that the
    // first skin is not of the second library's type.
    EXPECT_EQ(std::dynamic_pointer_cast<skins::YouthM2::Skin_YouthM_ContractBar>(bar1), nullptr);
    EXPECT_EQ(first->dismissPlayerBtn->className(), "TouchButton_YouthM");
    // Both revisions use the same button class, without the 2 of the library's name.
    EXPECT_EQ(second->dismissBtn->className(), "TouchButton_YouthM");

    auto item1 = std::dynamic_pointer_cast<skins::YouthM::Skin_YouthM_FormatItem>(
        libraries_.create("YouthM", "Skin_YouthM_FormatItem", rt()));
    auto item2 = std::dynamic_pointer_cast<skins::YouthM2::Skin_YouthM_FormatItem>(
        libraries_.create("YouthM2", "Skin_YouthM_FormatItem", rt()));
    ASSERT_NE(item1, nullptr);
    ASSERT_NE(item2, nullptr);
    // Shows that the typed member points at a child carrying the member's own name.
    EXPECT_EQ(item1->isSFormat->name(), "isSFormat");
    EXPECT_EQ(item2->isSelect->name(), "isSelect");
}

// "YouthM2" must not fall back to "YouthM" for a class it lacks.
TEST_F(YouthMTypes, SecondRevisionHoldsOnlyItsTwoRevisedClasses) {
    for (const char* only : {"Skin_YouthM_FilterPdPop", "Skin_YouthM_OnkeySelectPop"}) {
        SCOPED_TRACE(only);
        EXPECT_NE(libraries_.create("YouthM", only, rt()), nullptr);
        EXPECT_THROW(libraries_.create("YouthM2", only, rt()), rt::ClassNotFoundError);
    }
}

}  // namespace
