/*
 * Builds the trophy clip through the library lookup and checks that its logo has a 3D transform at
 * scale 0.5 before any tick, and still has a 3D transform after two.
 */
#include "skins/BuiltLibraries.h"
#include "skins/MidSeasonRank/MidSeasonRank_TrophyClip.h"
#include "skins/SkinLibraries.h"
#include "skins/support/TestApplication.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MidSeasonRank : public testing_support::RuntimeFixture {
protected:
    MidSeasonRank() { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
    skins::SkinLibraries libraries_{skins::builtLibraries(), rt().classes()};
};

TEST_F(MidSeasonRank, TrophyLogoIsDrawnAtHalfSizeIn3DFromConstruction) {
    auto trophy = std::dynamic_pointer_cast<skins::MidSeasonRank::MidSeasonRank_TrophyClip>(
        libraries_.create("MidSeasonRank", "MidSeasonRank_TrophyClip", rt()));
    ASSERT_NE(trophy, nullptr);
    // An assertion, because the lines below read the optional's scales and must not do so when it
    // is empty.
    ASSERT_TRUE(trophy->logo1->transform3D().has_value());
    EXPECT_DOUBLE_EQ(trophy->logo1->transform3D()->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(trophy->logo1->transform3D()->scaleY, 0.5);
    frames(2);
    EXPECT_TRUE(trophy->logo1->transform3D().has_value());
}

}  // namespace
