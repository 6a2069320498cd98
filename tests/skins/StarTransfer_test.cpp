/*
 * Checks the shop item skin on the display root: it stays on a chosen frame, holds again on frame
 * 1, and passes a tap on its button up to its own listeners. Both tests register classes before
 * they build the skin.
 */
#include "skins/StarTransfer/Skin_StarTransfer_ShopItem.h"
#include "support/RuntimeFixture.h"

#include "app/TouchButtonClasses.h"
#include "rt/events/EventTypes.h"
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

// The game's own buttons, drawn, so a tap at a stage point finds them.
TEST_F(ShopItem, ATapOnItsButtonReachesTheGameOnTheSkinUnlessTheButtonIsDisabled) {
    host::app::registerTouchButtons(rt());
    auto item = std::make_shared<skins::StarTransfer::Skin_StarTransfer_ShopItem>(rt());
    item->setX(100);
    rt().root().addChild(item);
    frames(1);
    std::vector<rt::events::EventDispatcher*> clicked;
    item->addEventListener(rt::events::CLICK, [&](rt::events::Event& e) { clicked.push_back(e.target()); });
    // The first term is the item's x, so the point is (220, 456) on the stage.
    const rt::display::Point onButton{100 + 40 + 80, 420 + 36};
    rt().root().tap(onButton);
    ASSERT_EQ(clicked.size(), 1u);
    // The click starts at the button's background and bubbles up to the listener on the item.
    EXPECT_EQ(clicked[0], item->btn->background().get());
    EXPECT_TRUE(item->btn->pressLocked());

    frames(30);
    item->btn->setEnabled(false);
    // The tap finds nothing to hit on the disabled button and ends at the root, so the count stays
    // at 1.
    EXPECT_EQ(rt().root().tap(onButton), rt().rootPtr());
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_FALSE(item->btn->pressLocked());
}

}  // namespace
