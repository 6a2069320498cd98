#include "skins/StarTransfer/Skin_StarTransfer_ShopItem.h"
#include "support/RuntimeFixture.h"

#include "skins/support/TestApplication.h"
#include "skins/BuiltLibraries.h"

#include <gtest/gtest.h>

namespace {

using skins::StarTransfer::Skin_StarTransfer_ShopItem;

class ShopItem : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries());
        item = Skin_StarTransfer_ShopItem::create(rt());
        rt().root().addChild(item);
    }
    std::shared_ptr<Skin_StarTransfer_ShopItem> item;
};

TEST_F(ShopItem, ShowsFrameOneForAsLongAsTheGameLeavesIt) {
    for (int tick = 1; tick <= 50; ++tick) {
        frames(1);
        ASSERT_EQ(item->currentFrame(), 1) << "tick " << tick;
        ASSERT_FALSE(item->isPlaying()) << "tick " << tick;
    }
}

TEST_F(ShopItem, StaysOnTheStateTheGameChooses) {
    frames(1);
    item->gotoAndStop(item->totalFrames());
    frames(20);
    EXPECT_EQ(item->currentFrame(), item->totalFrames());
    EXPECT_FALSE(item->isPlaying());
    // Back to the first state its script holds it again, even when asked to play.
    item->gotoAndStop(2);
    item->gotoAndPlay(1);
    frames(20);
    EXPECT_EQ(item->currentFrame(), 1);
    EXPECT_FALSE(item->isPlaying());
}

}  // namespace
