/*
 * Taps a shown button and checks its press animation, the click events and the trace line written
 * for each click. The fixture puts a 200 wide button with an icon on the root and counts clicks on
 * both the button and the root. Time is moved by hand, so a test can stop inside the animation:
 * the grown size is held for 0.1 s, and by 0.55 s everything is back and the lock is off.
 */
#include "EffectsFixture.h"
#include "rt/display/Shape.h"
#include "rt/events/Event.h"
#include "rt/events/EventTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using testing_support::EffectsFixture;

class PressFeedbackTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        button = shown(200.0);
        // The sizes 41 and 21 are odd, so the icon's shift has a fraction: 41 * 0.1 / 2 = 2.05 to
        // the left and 21 * 0.1 / 2 = 1.05 up.
        auto icon = std::make_shared<rt::display::Shape>(rt());
        icon->drawRect({0, 0, 41, 21});
        button->setIcon(icon);
        button->setIconOffsetX(10);
        button->addEventListener(rt::events::CLICK, [this](rt::events::Event&) { ++onButton; });
        rt().root().addEventListener(rt::events::CLICK, [this](rt::events::Event&) { ++onRoot; });
    }
    // A player's tap on the button's background, away from its icon and label.
    std::shared_ptr<rt::display::DisplayObject> tap() { return rt().root().tap({150, 20}); }
    long clickLines() { return std::count(traceLines().begin(), traceLines().end(), std::string("--------click")); }

    std::shared_ptr<Button> button;
    int onButton = 0;
    int onRoot = 0;
};

TEST_F(PressFeedbackTest, GrowsAboutTheCentreAndSettlesBack) {
    const auto& cont = button->container();
    const auto& icon = button->icon();
    // The expected shift is worked out from whole-number container sizes, hence the truncation. It
    // must be read before the tap, which changes the width.
    const double contW = std::trunc(cont->width()), contH = std::trunc(cont->height());
    const double iconX = icon->x(), iconY = icon->y();
    EXPECT_EQ(tap(), button->background());
    EXPECT_EQ(clickLines(), 1);
    EXPECT_TRUE(button->pressLocked());
    EXPECT_DOUBLE_EQ(cont->scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(cont->scaleY(), 1.1);
    EXPECT_DOUBLE_EQ(cont->x(), -contW * 0.1 / 2);
    EXPECT_DOUBLE_EQ(cont->y(), -contH * 0.1 / 2);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(icon->x(), iconX - 41 * 0.1 / 2);
    EXPECT_DOUBLE_EQ(icon->y(), iconY - 21 * 0.1 / 2);
    advance(0.09);
    EXPECT_DOUBLE_EQ(cont->scaleX(), 1.1);  // held for 0.1 s
    advance(0.46);
    EXPECT_DOUBLE_EQ(cont->scaleX(), 1);
    EXPECT_DOUBLE_EQ(cont->x(), 0);
    EXPECT_DOUBLE_EQ(cont->y(), 0);
    EXPECT_DOUBLE_EQ(icon->scaleY(), 1);
    EXPECT_DOUBLE_EQ(icon->x(), iconX);
    EXPECT_DOUBLE_EQ(icon->y(), iconY);
    EXPECT_FALSE(button->pressLocked());
}

TEST_F(PressFeedbackTest, TwoTapsWithinTheLockGiveOneAnimationAndBothReachTheListeners) {
    const auto& cont = button->container();
    tap();
    advance(0.3);
    // At 0.3 s the container is on its way back, under 1.05, so a second growth to 1.1 would be
    // plain to see.
    const double settling = cont->scaleX();
    ASSERT_LT(settling, 1.05);
    tap();
    EXPECT_EQ(clickLines(), 2);
    EXPECT_EQ(onButton, 2);
    EXPECT_EQ(onRoot, 2);
    EXPECT_DOUBLE_EQ(cont->scaleX(), settling);  // not grown again
    // 0.3 + 0.25 = 0.55 s after the first tap: the second tap did not prolong the lock.
    advance(0.25);
    EXPECT_DOUBLE_EQ(cont->scaleX(), 1);
    EXPECT_FALSE(button->pressLocked());
    tap();  // the lock is off: a new animation
    EXPECT_DOUBLE_EQ(cont->scaleX(), 1.1);
}

TEST_F(PressFeedbackTest, ScaledButtonGrowsFromItsOwnScale) {
    button->setScale(0.5);
    const auto& cont = button->container();
    tap();
    EXPECT_DOUBLE_EQ(cont->scaleX(), 0.5 * 1.1);
    // The animation returns to the button's scale of 0.5, not to 1.
    advance(0.55);
    EXPECT_DOUBLE_EQ(cont->scaleX(), 0.5);
}

TEST_F(PressFeedbackTest, TapsOnTheLabelAndTheIconReachTheBackground) {
    button->setLabel("OK");
    frames(1);
    const auto& tf = button->textField();
    const auto& icon = button->icon();
    // Each point is read just before its tap. That matters for the icon, which the first tap has
    // already grown and shifted.
    EXPECT_EQ(rt().root().tap({tf->x() + 2, tf->y() + 2}), button->background());
    EXPECT_EQ(rt().root().tap({icon->x() + 2, icon->y() + 2}), button->background());
    EXPECT_EQ(clickLines(), 2);
    // The second tap falls within the lock of the first and is still counted.
    EXPECT_EQ(onButton, 2);
}

TEST_F(PressFeedbackTest, AGlowingButtonIsStillPressedThroughItsEffects) {
    button->setGlowType(1);
    advance(1.2);  // a sweep runs: the shine, its mask and the stars lie over the background
    EXPECT_EQ(tap(), button->background());
    EXPECT_EQ(clickLines(), 1);
}

TEST_F(PressFeedbackTest, DisabledButtonGivesNoFeedbackAndNoTap) {
    button->setEnabled(false);
    // With mouse input off for the button and its children, the hit test finds nothing in it and
    // returns the root.
    EXPECT_EQ(tap(), rt().rootPtr());  // the press goes through to what lies below
    EXPECT_EQ(onButton, 0);
    EXPECT_EQ(clickLines(), 0);
    EXPECT_FALSE(button->pressLocked());
    EXPECT_DOUBLE_EQ(button->container()->scaleX(), 1);
}

}  // namespace
