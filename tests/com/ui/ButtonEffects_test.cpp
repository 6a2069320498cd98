/*
 * Steps time forward and checks a button's glow effects: their objects, their timing and their
 * removal. setGlowType() picks the effect: 1 and 2 build a glow, a shine with its mask and several
 * stars, 3 builds a reflection with its mask, 0 removes them. On a displayed button the first
 * sweep starts 1 s after the effect is built, and the next 1.5 s after the previous one ends.
 * Tests therefore read now() close to the change and use advanceTo() to look just before and just
 * after an expected edge. Buttons from shown() start on the root, those from made() do not.
 */
#include "EffectsFixture.h"
#include "com/ui/component/ButtonEffects.h"
#include "com/ui/component/Skin_TouchButton_StarMc.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/errors/ArgumentError.h"
#include "rt/errors/ClassNotFoundError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using com::ui::component::ButtonEffects;
using testing_support::EffectsFixture;

// Seconds per frame at 30 frames a second. Checks around the end of a sweep allow one frame either
// way.
constexpr double kFrame = 1.0 / 30;
constexpr double kShineDrawnHeight = 64;  // the game's shine art

class ButtonEffectsTest : public EffectsFixture {};

struct CycleCase {
    const char* name;
    double width;
    std::optional<double> height;
    double inner;
    std::size_t stars;
    // Rounded to four places. The three rows fit 1.5 + inner / 300: 200 gives 2.1667 and 400 gives
    // 2.8333.
    double sweep;        // seconds
    double heightValue;  // what the shine is centred in
};

// The last row has half the height of 72, so its scale of 0.5 turns width 200 into inner width
// 400. Stars and duration follow the inner width, while the shine is centred in 36.
const CycleCase kCycles[] = {
    {"Inner200", 200, {}, 200, 7, 2.1667, 72},
    {"Inner250", 250, {}, 250, 8, 2.3333, 72},
    {"HalfScaleInner400", 200, 36, 400, 9, 2.8333, 36},
};

class SweepCycle : public ButtonEffectsTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(SweepCycle, StarsAndSweepsFollowTheInnerWidth) {
    const CycleCase& c = GetParam();
    auto b = shown(c.width, c.height);
    ASSERT_DOUBLE_EQ(b->innerWidth(), c.inner);
    const double t0 = now();
    b->setGlowType(1);
    const auto& fx = b->effects();
    EXPECT_EQ(fx.stars().size(), c.stars);
    const auto shine = fx.shine();
    // At either end 15 units of the shine still overlap the button: a shine 200 wide over inner
    // width 200 runs from x = -185 to 185.
    const double from = -shine->width() + 15, to = c.inner - 15;
    double start = t0 + 1;
    // Repeating shows that a sweep is followed by another. For inner width 200 the starts lie 1,
    // 4.67 and 8.33 s after t0.
    for (int sweep = 0; sweep < 3; ++sweep) {
        SCOPED_TRACE(sweep);
        advanceTo(start - 0.01);
        EXPECT_FALSE(sweeping(*b));
        advanceTo(start + 0.001);
        ASSERT_TRUE(sweeping(*b));
        // The sweep has been running for about a millisecond, hence the tolerance; the resting
        // place after it is compared exactly.
        EXPECT_NEAR(shine->x(), from, 0.5);
        // (72 - 64) / 2 = 4 in the first two rows. In the last it is (36 - 64) / 2 = -14, as the
        // shine is taller than the area and sticks out above and below.
        EXPECT_DOUBLE_EQ(shine->y(), (c.heightValue - kShineDrawnHeight) / 2);
        advanceTo(start + c.sweep - kFrame - 0.002);
        EXPECT_TRUE(sweeping(*b));
        advanceTo(start + c.sweep + kFrame + 0.002);
        EXPECT_FALSE(sweeping(*b));
        EXPECT_DOUBLE_EQ(shine->x(), to);
        // The 1.5 s pause counts from the end of a sweep, so the duration has to be added as well.
        start += c.sweep + 1.5;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, SweepCycle, ::testing::ValuesIn(kCycles),
                         [](const auto& c) { return std::string(c.param.name); });

struct ChangeCase {
    const char* name;
    int from, to;
    // What must hold after the change; glow stands for the whole set of glow, shine, mask and
    // stars.
    bool glow, reflection, cached;
};

const ChangeCase kChanges[] = {
    {"OneThenTwoKeepsTheGlowObjects", 1, 2, true, false, false},
    {"ThreeThenOneSwapsReflectionForGlow", 3, 1, true, false, false},
    {"OneThenThreeSwapsGlowForReflection", 1, 3, false, true, false},
    {"OneThenZeroDropsEverythingAndCachesAgain", 1, 0, false, false, true},
    {"ThreeThenZeroDropsEverythingAndCachesAgain", 3, 0, false, false, true},
};

class TypeChange : public ButtonEffectsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TypeChange, LeavesOnlyTheNewTypesObjects) {
    const ChangeCase& c = GetParam();
    auto b = made(200.0);
    const auto& cont = b->container();
    // Taken before an effect exists, so the later count can be split into the button's own
    // children and the added ones.
    const std::size_t base = cont->numChildren();
    EXPECT_TRUE(b->cacheAsBitmap());
    b->setGlowType(c.from);
    // Bitmap caching is off while an effect is on and returns with type 0.
    EXPECT_FALSE(b->cacheAsBitmap());
    const auto& fx = b->effects();
    // Owning pointers, so objects dropped by the change can still be asked for their parent. The
    // glow goes first: when the old type is 1 it stays before[0] after the nulls of the other set
    // are erased.
    std::vector<std::shared_ptr<rt::display::DisplayObject>> before = {fx.glow(), fx.shine(), fx.shineMask(),
                                                                       fx.reflection(), fx.reflectionMask()};
    before.insert(before.end(), fx.stars().begin(), fx.stars().end());
    std::erase(before, nullptr);

    b->setGlowType(c.to);
    EXPECT_EQ(b->glowType(), c.to);
    EXPECT_EQ(fx.glow() != nullptr, c.glow);
    EXPECT_EQ(fx.shine() != nullptr, c.glow);
    EXPECT_EQ(fx.shineMask() != nullptr, c.glow);
    EXPECT_EQ(fx.stars().size(), c.glow ? 7u : 0u);
    EXPECT_EQ(fx.reflection() != nullptr, c.reflection);
    EXPECT_EQ(fx.reflectionMask() != nullptr, c.reflection);
    EXPECT_EQ(b->cacheAsBitmap(), c.cached);
    // A glow set adds glow, shine and mask plus 7 stars at this width, 10 children in all; a
    // reflection adds itself and its mask.
    EXPECT_EQ(cont->numChildren(), base + (c.glow ? 3 + 7 : 0) + (c.reflection ? 2 : 0));
    // Types 1 and 2 share their objects and show different frames of them, so a change between the
    // two keeps them. Entering or leaving 3, or going to 0, must detach the old ones.
    const bool keeps = c.from != 3 && c.to != 3 && c.to != 0;
    for (const auto& old : before) {
        if (keeps) {
            EXPECT_EQ(old->parent(), cont);
        } else {
            EXPECT_EQ(old->parent(), nullptr);
        }
    }
    if (keeps) {
        EXPECT_EQ(fx.glow(), before[0]);
        EXPECT_EQ(fx.glow()->currentFrame(), c.to);
        EXPECT_EQ(fx.shine()->currentFrame(), c.to);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, TypeChange, ::testing::ValuesIn(kChanges),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ButtonEffectsTest, GlowObjectsAreLaidOverTheTextsAndFollowTheBackground) {
    auto b = made(200.0);
    const auto& cont = b->container();
    // The count is also the index the next added child gets, so the effects must follow the
    // existing children without a gap.
    const std::size_t texts = cont->numChildren();
    b->setGlowType(2);
    const auto& fx = b->effects();
    EXPECT_EQ(cont->getChildAt(texts), fx.glow());
    EXPECT_EQ(cont->getChildAt(texts + 1), fx.shine());
    EXPECT_EQ(cont->getChildAt(texts + 2), fx.shineMask());
    EXPECT_EQ(cont->getChildAt(texts + 3), fx.stars().front());
    EXPECT_DOUBLE_EQ(fx.glow()->width(), 200);
    EXPECT_DOUBLE_EQ(fx.glow()->alpha(), 0);
    EXPECT_EQ(fx.glow()->currentFrame(), 2);
    // The effects lie on top of the button, so one that accepted the mouse would take events meant
    // for the button.
    EXPECT_FALSE(fx.glow()->mouseEnabled());
    EXPECT_DOUBLE_EQ(fx.shine()->width(), 200);
    EXPECT_DOUBLE_EQ(fx.shine()->x(), -200 + 15);
    EXPECT_FALSE(fx.shine()->mouseEnabled());
    EXPECT_EQ(fx.shine()->mask(), fx.shineMask());
    EXPECT_DOUBLE_EQ(fx.shineMask()->x(), 6);
    EXPECT_DOUBLE_EQ(fx.shineMask()->y(), 4);
    for (const auto& star : fx.stars()) {
        EXPECT_FALSE(star->mouseEnabled());
        EXPECT_FALSE(star->mouseChildren());
    }
    const auto center = fx.shineMask()->getChildByName("center");
    const auto right = fx.shineMask()->getChildByName("right");
    // The mask is fitted through its center piece: 200 - 92 = 108 wide here and 208 at width 300,
    // with the right piece set that much further along.
    EXPECT_DOUBLE_EQ(center->width(), 200 - 92);
    EXPECT_DOUBLE_EQ(right->x(), center->x() + 200 - 92);

    // No frame passes before the checks below, so the new width has to reach the glow and the mask
    // at once.
    b->setWidth(300);
    EXPECT_DOUBLE_EQ(fx.glow()->width(), 300);
    EXPECT_DOUBLE_EQ(center->width(), 300 - 92);
    EXPECT_DOUBLE_EQ(right->x(), center->x() + 300 - 92);
    EXPECT_DOUBLE_EQ(fx.shine()->width(), 200);  // keeps the width it was made with
}

TEST_F(ButtonEffectsTest, ReflectionKeepsItsDrawnWidthUntilTheNextRedraw) {
    auto b = made(200.0);
    b->setGlowType(3);
    const auto& fx = b->effects();
    const double drawn = fx.reflection()->width();
    EXPECT_DOUBLE_EQ(fx.reflection()->x(), 4);
    EXPECT_DOUBLE_EQ(fx.reflection()->y(), 2);
    EXPECT_FALSE(fx.reflection()->mouseEnabled());
    EXPECT_EQ(fx.reflection()->mask(), fx.reflectionMask());
    EXPECT_DOUBLE_EQ(fx.reflectionMask()->x(), -fx.reflectionMask()->width());
    EXPECT_DOUBLE_EQ(drawn, 152);  // the art's own width, though the button is 200 wide
    b->setWidth(260);
    // A redraw makes it 8 narrower than the button, 260 - 8, in keeping with the offset of 4 on
    // the left. The same rule would have given 192 at first, not 152.
    EXPECT_DOUBLE_EQ(fx.reflection()->width(), 252);
}

TEST_F(ButtonEffectsTest, ReflectionSweepsItsMaskAcrossTheInnerWidth) {
    auto b = shown(250.0);
    const double t0 = now();
    b->setGlowType(3);
    const auto mask = b->effects().reflectionMask();
    advanceTo(t0 + 1.001);
    ASSERT_TRUE(sweeping(*b));
    // Here the mask is what travels: from wholly left of the origin to x = 250, the inner width,
    // without the 15 units of overlap that the shine keeps.
    EXPECT_NEAR(mask->x(), -mask->width(), 0.5);
    advanceTo(t0 + 1 + 2.3333 + kFrame + 0.002);
    EXPECT_FALSE(sweeping(*b));
    EXPECT_DOUBLE_EQ(mask->x(), 250);
    advanceTo(t0 + 1 + 2.3333 + 1.5 + 0.001);
    EXPECT_TRUE(sweeping(*b));
}

struct FadeCase {
    const char* name;
    double inner;
    double peak;
};

// Below an inner width of 330 the fade-out starts before the fade-in ends and takes over from
// where the glow stands.
const FadeCase kFades[] = {
    {"OverlappingFadesPeakEarly", 200, 0.58},
    {"SeparateFadesReachFullOpacity", 450, 1.0},
};

class GlowFade : public ButtonEffectsTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(GlowFade, GlowFadesInAndOutWithinTheSweep) {
    const FadeCase& c = GetParam();
    // With no height given the button is not scaled, so the width passed in is the inner width
    // too.
    auto b = shown(c.inner);
    const double t0 = now();
    b->setGlowType(1);
    const auto glow = b->effects().glow();
    advanceTo(t0 + 1.001);
    const double start = t0 + 1, d = ButtonEffects::sweepSeconds(c.inner);
    EXPECT_DOUBLE_EQ(glow->alpha(), 0);
    double peak = 0;
    // The glow must be back at zero 0.3 s before the sweep ends, about 1.87 s into it for width
    // 200; the extra frame lets that last step take effect.
    while (now() < start + d - 0.3 + kFrame) {
        frames(1);
        // Sampled once a frame, so the true top may fall between two samples; the tolerance of
        // 0.04 leaves room for that.
        peak = std::max(peak, glow->alpha());
    }
    EXPECT_NEAR(peak, c.peak, 0.04);
    EXPECT_DOUBLE_EQ(glow->alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, GlowFade, ::testing::ValuesIn(kFades),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ButtonEffectsTest, StarsTakeTheNewVariantAtTheNextSweep) {
    auto b = shown(200.0);
    const double t0 = now();
    b->setGlowType(1);
    frames(1);  // every star's frame 1 shows variant 1
    b->setGlowType(2);
    const auto& stars = b->effects().stars();
    for (const auto& star : stars) {
        star->stop();  // hold their passes so only the sweep can switch them
        EXPECT_EQ(star->getChildAs<rt::display::Clip>("star")->currentFrame(), 1);
    }
    // The sweep is still due 1 s after type 1 was set: going from 1 to 2 keeps the schedule along
    // with the objects.
    advanceTo(t0 + 1.001);
    for (const auto& star : stars) EXPECT_EQ(star->getChildAs<rt::display::Clip>("star")->currentFrame(), 2);
}

class FirstDisplay : public ButtonEffectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstDisplay, ReplacesTheScheduledSweepWithOneAfterOneAndAHalfSeconds) {
    auto b = made(200.0);
    const double t0 = now();
    b->setGlowType(GetParam());
    // The button is first displayed halfway through the wait, so the sweep due at t0 + 1 must not
    // come. The check at t0 + 1.05 looks for it.
    advance(0.5);
    rt().root().addChild(b);
    frames(1);
    // Read after the frame, so the 1.5 s count from the first frame on the root and not from
    // addChild().
    const double shownAt = now();
    advanceTo(t0 + 1.05);
    EXPECT_FALSE(sweeping(*b));
    advanceTo(shownAt + 1.5 - 0.01);
    EXPECT_FALSE(sweeping(*b));
    advanceTo(shownAt + 1.5 + 0.001);
    EXPECT_TRUE(sweeping(*b));
}

INSTANTIATE_TEST_SUITE_P(Types, FirstDisplay, ::testing::Values(1, 3));

TEST_F(ButtonEffectsTest, SweepDueOffTheRootEndsTheCycleUntilTheTypeChanges) {
    auto b = shown(200.0);
    const double t0 = now(), d = 2.1667;
    b->setGlowType(1);
    advanceTo(t0 + 1.001);
    ASSERT_TRUE(sweeping(*b));
    // Removed in mid-sweep, with the second sweep already scheduled for t0 + 4.67. That one runs,
    // but as the button is off the root when it falls due, no third follows.
    rt().root().removeChild(b);
    advanceTo(t0 + 1 + d + 1.5 + 0.001);
    EXPECT_TRUE(sweeping(*b));  // the sweep that falls due off the root still runs
    rt().root().addChild(b);
    advance(d + 0.1);
    // 40 steps of 0.25 s watch 10 s, more than two cycles of 3.67 s, and a step is far shorter
    // than a sweep, so none can slip through. Displaying the button again does not revive the
    // cycle.
    for (int i = 0; i < 40; ++i) {
        advance(0.25);
        ASSERT_FALSE(sweeping(*b)) << "at " << now() - t0;
    }
    b->setGlowType(2);  // keeps the objects and the (ended) cycle
    advance(5);
    EXPECT_FALSE(sweeping(*b));

    const double t1 = now();
    // Type 3 needs other objects and so begins a new cycle; the second sweep checked below shows
    // that it repeats.
    b->setGlowType(3);
    advanceTo(t1 + 1.001);
    EXPECT_TRUE(sweeping(*b));
    advanceTo(t1 + 1 + d + 1.5 + 0.001);
    EXPECT_TRUE(sweeping(*b));
}

TEST_F(ButtonEffectsTest, ATypeChangeCancelsTheSweepsScheduledBeforeIt) {
    auto b = shown(200.0);
    const double t0 = now();
    b->setGlowType(1);
    // The due times are t0 + 1 for the first glow, t0 + 1.5 for the reflection and t0 + 1.7 for
    // the second glow.
    advance(0.5);
    b->setGlowType(3);
    advance(0.2);
    b->setGlowType(1);  // a fresh glow: its own first sweep 1 s on, and only that
    const double t1 = now();
    advanceTo(t0 + 1.001);
    EXPECT_FALSE(sweeping(*b));
    advanceTo(t1 + 1.001);
    EXPECT_TRUE(sweeping(*b));
    // One cycle: the next sweep comes d + 1.5 s later, with none between.
    const double start = t1 + 1, d = 2.1667;
    advanceTo(start + d + kFrame + 0.002);
    // A leftover cycle would show up here: sweeps begun at t0 + 1 and t0 + 1.5 would repeat near
    // t0 + 4.67 and t0 + 5.17, inside the span polled, about t0 + 3.9 to t0 + 5.36.
    for (; now() < start + d + 1.5 - 0.01; advance(0.05)) ASSERT_FALSE(sweeping(*b));
    advanceTo(start + d + 1.5 + 0.001);
    EXPECT_TRUE(sweeping(*b));
}

struct BadTypeCase {
    const char* name;
    int type;
    const char* error;
};

const BadTypeCase kBadTypes[] = {
    {"Negative", -1, "TouchButton_Test: glowType -1 is not 0 to 3"},
    {"Four", 4, "TouchButton_Test: glowType 4 is not 0 to 3"},
};

class BadType : public ButtonEffectsTest, public ::testing::WithParamInterface<BadTypeCase> {};

TEST_P(BadType, IsRefusedAndTheEffectStays) {
    auto b = made(200.0);
    b->setGlowType(1);
    const auto glow = b->effects().glow();
    try {
        b->setGlowType(GetParam().type);
        // FAIL() returns from the test, so the state checks after the catch are reached only when
        // the expected error was thrown.
        FAIL() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
    // The type has to be checked before the running effect is touched, or a refused value would
    // already have removed it.
    EXPECT_EQ(b->glowType(), 1);
    EXPECT_EQ(b->effects().glow(), glow);
}

INSTANTIATE_TEST_SUITE_P(Types, BadType, ::testing::ValuesIn(kBadTypes),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ButtonEffectsTest, FaultyArtIsAClearErrorAndChangesNothing) {
    auto b = made(200.0);
    b->setGlowType(3);
    const std::size_t children = b->container()->numChildren();
    const auto reflection = b->effects().reflection();

    // Registering under the same name replaces the art for later builds. This mask has a center
    // piece but no right one.
    rt().classes().registerClass(ButtonEffects::kShineMaskClass, [](rt::Runtime& r) {
        auto mask = std::make_shared<rt::display::Sprite>(r);
        auto center = std::make_shared<rt::display::Shape>(r);
        center->setName("center");
        mask->addChild(center);
        return mask;
    });
    try {
        b->setGlowType(1);
        FAIL() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Skin_TouchButton_BgShineMask: the symbol has no child \"right\"");
    }

    rt().classes().registerClass(ButtonEffects::kGlowClass,
                                 [](rt::Runtime& r) { return std::make_shared<rt::display::Shape>(r); });
    // Both classes are faulty by now. Getting this error and not the earlier one shows that the
    // glow is checked before the pieces of the mask.
    EXPECT_THROW(b->setGlowType(2), rt::ClassNotFoundError);

    // The new objects must be complete before the old ones go; otherwise a failure midway would
    // leave the button without its reflection.
    EXPECT_EQ(b->glowType(), 3);
    EXPECT_EQ(b->effects().reflection(), reflection);
    EXPECT_EQ(b->container()->numChildren(), children);
    EXPECT_FALSE(b->cacheAsBitmap());
}

TEST_F(ButtonEffectsTest, AButtonGoneWithASweepPendingLeavesNothingBehind) {
    for (int type : {1, 3}) {
        auto b = shown(200.0);
        b->setGlowType(type);
        advance(1.2);  // mid-sweep, the next one scheduled
        rt().root().removeChild(b);
        b.reset();
        // The next sweep would be due about 4.67 s after the type was set, so these 10 s run well
        // past it with the test's reference already dropped.
        advance(10);
    }
    EXPECT_EQ(loop().uncaughtErrors(), 0u);
    EXPECT_EQ(rt().tweens().activeTweens(), 0u);
}

}  // namespace
