#include "com/ui/component/TouchButtonBase.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using com::ui::component::TouchButtonBase;

// Each class of this library is a twin of one in CrossServerEuropa: same children, kinds and
// frame scripts, its own button class.
struct TwinCase {
    const char* name;
    const char* alliance;
    const char* europa;
};

const TwinCase kTwins[] = {
    {"AwardBanner", "Skin_AllianceNewGame_Award_BannerMC", "Skin_CrossServerEuropa_Award_BannerMC"},
    {"AwardBottom", "Skin_AllianceNewGame_Award_BottomMC", "Skin_CrossServerEuropa_Award_BottomMC"},
    {"AttackTeam",  "AllianceNewGame_AttackTeamClip",      "CrossServerEuropa_AttackTeamClip"},
};

std::vector<std::string> shape(const skins::SkinInfo& info) {
    std::vector<std::string> out;
    for (const auto& child : info.children) {
        out.push_back(std::string(child.name) + " " + std::string(skins::kindName(child.kind)));
    }
    for (const auto& script : info.frameScripts) {
        for (std::string_view action : script.actions) out.push_back(std::to_string(script.frame) + ": " + std::string(action));
    }
    out.push_back(info.timeline ? "timeline" : "skin");
    return out;
}

class AllianceTwins : public testing_support::RuntimeFixture, public ::testing::WithParamInterface<TwinCase> {
protected:
    AllianceTwins() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_P(AllianceTwins, SameChildrenAndScriptsAsTheEuropaTwinButOwnButtonClass) {
    const skins::SkinInfo* alliance = libraries_.library("AllianceNewGame").findSkin(GetParam().alliance);
    const skins::SkinInfo* europa = libraries_.library("CrossServerEuropa").findSkin(GetParam().europa);
    ASSERT_NE(alliance, nullptr);
    ASSERT_NE(europa, nullptr);
    EXPECT_EQ(shape(*alliance), shape(*europa));

    auto skin = libraries_.create("AllianceNewGame", GetParam().alliance, rt());
    int buttons = 0;
    for (const auto& child : skin->children()) {
        if (auto button = std::dynamic_pointer_cast<TouchButtonBase>(child)) {
            ++buttons;
            EXPECT_EQ(button->className(), "TouchButton_alliancenewgame") << button->name();
        }
    }
    EXPECT_GT(buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeTwins, AllianceTwins, ::testing::ValuesIn(kTwins),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
