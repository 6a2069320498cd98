/*
 * Checks that two editions of one feature stay separate libraries and that the skins of a list of
 * libraries send none of the listed frame events. The fixture's make() creates a skin from a
 * library name and a class name. The edition tests compare the types, button classes and child
 * names of what it returns, and expect ClassNotFoundError for names a library lacks. The
 * parameterised test creates the skins of one library, puts them all on the root, runs them
 * together and expects their listeners to stay uncalled.
 */
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include "rt/errors/ClassNotFoundError.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

class LegendEditions : public testing_support::RuntimeFixture {
protected:
    LegendEditions() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }

    std::shared_ptr<skins::Skin> make(std::string_view library, std::string_view className) {
        return libraries_.create(library, className, rt());
    }

    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(LegendEditions, AwardTopsAreTwoClassesEachWithItsOwnLibrarysButton) {
    auto first = make("MakeALegend", "Skin_MakeALegend_Award_Top");
    auto second = make("NewMakeLegend", "Skin_NewMakeLegend_Award_Top");
    // typeid of the dereferenced pointer gives the class that was created, not the Skin base that
    // make() returns.
    EXPECT_NE(typeid(*first), typeid(*second));

    auto firstButton = first->getChildAs<com::ui::component::TouchButtonBase>("lvBtn");
    auto secondButton = second->getChildAs<com::ui::component::TouchButtonBase>("lvBtn");
    ASSERT_NE(firstButton, nullptr);
    ASSERT_NE(secondButton, nullptr);
    EXPECT_EQ(firstButton->className(), "TouchButton_MakeALegend");
    // Not derived from the skin names, which begin Skin_NewMakeLegend_.
    EXPECT_EQ(secondButton->className(), "TouchButton_NewMakeALegend");
}

TEST_F(LegendEditions, EachEditionResolvesOnlyItsOwnClassNames) {
    const struct {
        const char* library;
        const char* className;
    } missing[] = {
        // The second edition's task summary has no underscore before Info.
        {"NewMakeLegend", "Skin_NewMakeLegend_Task_Info"},
        {"MakeALegend", "Skin_MakeALegend_TaskInfo"},
        {"NewMakeLegend", "Skin_MakeALegend_Task_Info"},
        {"MakeALegend", "Skin_NewMakeLegend_TaskInfo"},
        // Pops, the person page and the third task layout are the first edition's alone.
        {"NewMakeLegend", "Skin_NewMakeLegend_UnlockPop"},
        {"NewMakeLegend", "NewMakeLegend_Task3Clip"},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(std::string(m.library) + " " + m.className);
        EXPECT_THROW(make(m.library, m.className), rt::ClassNotFoundError);
    }
    // The names that failed above in the wrong library are found in their own, so those failures
    // come from the pairing and not from a lookup that always throws.
    EXPECT_NE(make("MakeALegend", "Skin_MakeALegend_Task_Info"), nullptr);
    EXPECT_NE(make("NewMakeLegend", "Skin_NewMakeLegend_TaskInfo"), nullptr);
}

TEST_F(LegendEditions, AwardBottomOfTheSecondEditionHasNoRankOrRewardButton) {
    auto first = make("MakeALegend", "Skin_MakeALegend_Award_Bottom");
    auto second = make("NewMakeLegend", "Skin_NewMakeLegend_Award_Bottom");
    for (const char* name : {"ranBtn", "rewardBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(first->getChildByName(name), nullptr);
        EXPECT_EQ(second->getChildByName(name), nullptr);
    }
    // Shows that the second layout was really built, so the missing buttons are not due to an
    // empty skin.
    EXPECT_NE(second->getChildAs<com::ui::component::TouchButtonBase>("getBtn"), nullptr);
}

// Libraries whose skins and timeline clips have no frame script at all.
const char* const kSilentLibraries[] = {
    "MakeALegend",     "NewMakeLegend", "GunnerShotting", "LegendaryRoad", "SnowMan",      "returnNolby",
    "CharacterVerify", "CombatStyle",   "GameAssistant",  "LegendPalace",  "PlayerPalace", "SpecialTrain",
    "SubTrain",        "TimingPlayer",  "YouthM",         "YouthM2",       "youthcamp",
};

// Listeners are added by type, so an event under a name that is not in this list would go unheard.
const char* const kFrameEventTypes[] = {
    "state1",
    "state2",
    "complete",
    "ready",
    "showLightParticles",
    "hideBeforeOver",
    "showSuccessOver",
    "showOverAndHideOver",
    "finished",
};

class SilentLibrary : public LegendEditions, public ::testing::WithParamInterface<const char*> {};

TEST_P(SilentLibrary, NoSkinOrTimelineClipEverCallsAFrameEventListener) {
    const skins::LibraryInfo& library = libraries_.library(GetParam());
    std::vector<std::string> heard;
    std::vector<std::shared_ptr<skins::Skin>> made;
    for (const skins::SkinInfo& info : library.skins) {
        auto skin = make(library.name, info.className);
        for (const char* type : kFrameEventTypes) {
            // The class name is copied into the listener, so a failure lists the skin and the
            // event type for each event heard.
            skin->addEventListener(type, [&heard, name = std::string(info.className)](rt::events::Event& e) {
                heard.push_back(name + " " + e.type());
            });
        }
        // Added after its listeners, so an event on the very first tick would be heard too.
        rt().root().addChild(skin);
        made.push_back(std::move(skin));
    }
    // With no skins the checks below would pass without testing anything.
    ASSERT_FALSE(made.empty());
    frames(90);
    EXPECT_EQ(heard, std::vector<std::string>{});
    for (const auto& skin : made) {
        // Nothing stops them: a clip of one frame plays on in place.
        EXPECT_TRUE(skin->isPlaying()) << skin->name();
    }
}

INSTANTIATE_TEST_SUITE_P(ScriptlessLibraries, SilentLibrary, ::testing::ValuesIn(kSilentLibraries),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
