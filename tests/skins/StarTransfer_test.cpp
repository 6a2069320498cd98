#include "skins/StarTransfer/Skin_StarTransfer_ShopItem.h"
#include "support/RuntimeFixture.h"

#include "skins/BuiltLibraries.h"
#include "skins/support/TestApplication.h"

#include <gtest/gtest.h>

namespace {

using ShopItem = testing_support::RuntimeFixture;

TEST_F(ShopItem, StaysOnTheStateTheGameChooses) {
    skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
    auto item = std::make_shared<skins::StarTransfer::Skin_StarTransfer_ShopItem>(rt());
    rt().root().addChild(item);
    frames(1);
    item->gotoAndStop(item->totalFrames());
    frames(20);
    EXPECT_EQ(item->currentFrame(), item->totalFrames());
    EXPECT_FALSE(item->isPlaying());
    // Back on the first state its script holds it again, even when asked to play.
    item->gotoAndStop(2);
    item->gotoAndPlay(1);
    frames(20);
    EXPECT_EQ(item->currentFrame(), 1);
    EXPECT_FALSE(item->isPlaying());
}

}  // namespace
