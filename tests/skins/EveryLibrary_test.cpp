/*
 * Compares each built skin with its library's catalogue entry, and pins down a few child names
 * whose case or suffix is easy to get wrong. The parameterized test takes one library name,
 * creates the skins listed for it and checks frame count, child order, child kind and the presence
 * of frame scripts. The catalogue is both the source of the test parameters and the expected
 * result, so a new library needs no change here. The SkinNames test uses literal names instead,
 * which catches a misspelling that the catalogue and the skin share.
 */
#include "com/ui/component/TouchButtonBase.h"
#include "rt/text/TextField.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using skins::ChildKind;

// Each child bound under its exact name, of its kind, in catalogue order; each scripted frame
// has its script. New libraries are covered as their catalogues land.
class EveryLibrary : public testing_support::RuntimeFixture, public ::testing::WithParamInterface<std::string> {};

// A dynamic cast of a null pointer yields null, so a child that was not found fails for each kind,
// Art included. Art accepts whatever display object is there.
bool ofKind(const std::shared_ptr<rt::display::DisplayObject>& child, ChildKind kind) {
    switch (kind) {
        case ChildKind::Text: return std::dynamic_pointer_cast<rt::text::TextField>(child) != nullptr;
        case ChildKind::Clip: return std::dynamic_pointer_cast<rt::display::Clip>(child) != nullptr;
        case ChildKind::Button: return std::dynamic_pointer_cast<com::ui::component::TouchButtonBase>(child) != nullptr;
        case ChildKind::Art: return child != nullptr;
    }
    // Reached only for a value outside the four enumerators; a new kind fails its checks until it
    // gets a case.
    return false;
}

TEST_P(EveryLibrary, BuildsEverySkinWithEachChildUnderItsNameAndKind) {
    skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
    skins::SkinLibraries libraries(skins::builtLibraries(), rt().classes());
    const skins::LibraryInfo& library = libraries.library(GetParam());
    ASSERT_FALSE(library.skins.empty());
    for (const skins::SkinInfo& info : library.skins) {
        SCOPED_TRACE(std::string(info.className));
        auto skin = libraries.create(library.name, info.className, rt());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->totalFrames(), info.frames);
        // The named children in order, then only the unnamed clips that editor-drawn motion moves.
        ASSERT_GE(skin->numChildren(), info.children.size());
        // The index checks the order and the name lookup checks the binding. The ASSERT on the
        // child count above keeps getChildAt within range.
        for (std::size_t i = 0; i < info.children.size(); ++i) {
            const skins::ChildInfo& child = info.children[i];
            SCOPED_TRACE(std::string(child.name));
            EXPECT_EQ(skin->getChildAt(i)->name(), child.name);
            EXPECT_TRUE(ofKind(skin->getChildByName(child.name), child.kind)) << skins::kindName(child.kind);
        }
        for (std::size_t i = info.children.size(); i < skin->numChildren(); ++i) {
            EXPECT_EQ(skin->getChildAt(i)->name(), "");
            EXPECT_NE(std::dynamic_pointer_cast<rt::display::Clip>(skin->getChildAt(i)), nullptr);
        }
        for (const skins::FrameScriptInfo& script : info.frameScripts) {
            EXPECT_TRUE(skin->hasFrameScript(script.frame)) << "frame " << script.frame;
        }
    }
}

std::vector<std::string> libraryNames() {
    std::vector<std::string> names;
    for (const skins::LibraryInfo& library : skins::builtLibraries()) names.emplace_back(library.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Built, EveryLibrary, ::testing::ValuesIn(libraryNames()), [](const auto& param) {
    std::string name;
    // gtest allows only letters, digits and underscores in a test name, so "a-b" becomes "a_b".
    // Two libraries whose names differ only in such characters would collide. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char c : param.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Names as the game's code spells them, whatever the usual suffixes suggest.
using SkinNames = testing_support::RuntimeFixture;

// The pairs of checks show that lookup is case-sensitive: the top bar has "Tab1" but no "tab1",
// and the pop has the reverse. "currentTxt" and "closeBtn" are plain clips here, so code must not
// pick a type from the suffix.
TEST_F(SkinNames, KeepTheirCaseAndSpelling) {
    skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
    skins::SkinLibraries libraries(skins::builtLibraries(), rt().classes());
    auto bar = libraries.create("Achievement", "Skin_Achievement_TopBar", rt());
    EXPECT_TRUE(bar->getChildAs<com::ui::component::TouchButtonBase>("Tab1"));
    EXPECT_FALSE(bar->getChildByName("tab1"));
    EXPECT_TRUE(bar->getChildAs<rt::display::Clip>("currentTxt"));
    auto pop = libraries.create("TeamInfo", "Skin_Teaminfo_SelectAchievementPop", rt());
    EXPECT_TRUE(pop->getChildAs<rt::display::Clip>("tab1"));
    EXPECT_FALSE(pop->getChildByName("Tab1"));
    EXPECT_TRUE(pop->getChildAs<rt::display::Clip>("closeBtn"));
    auto item = libraries.create("TeamInfo", "Skin_TeamLogo_ItemPopup", rt());
    EXPECT_TRUE(item->getChildAs<rt::text::TextField>("nametxt"));
    EXPECT_FALSE(item->getChildByName("nameTxt"));
}

}  // namespace
