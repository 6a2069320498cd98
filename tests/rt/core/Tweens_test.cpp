/*
 * Checks tweens, delayed calls, the easing curves and the seeded random numbers. A tween changes
 * properties of a target as the loop advances, so each test sets one up, moves time and reads the
 * object back. The target is held by the fixture, not by its tweens, and the ease and random tests
 * need no runtime at all.
 */
#include "rt/display/Sprite.h"
#include "rt/tween/Ease.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;
using rt::tween::Ease;
using rt::tween::Property;
using testing_support::RuntimeFixture;

class Tweens : public RuntimeFixture {
protected:
    std::shared_ptr<rt::display::Sprite> target_ = std::make_shared<rt::display::Sprite>(rt());
    rt::tween::Tweens& tweens() { return rt().tweens(); }
};

TEST_F(Tweens, MovesFromTheValueAtItsStartToTheEndAndCompletesOnce) {
    target_->setX(10);
    int completions = 0;
    tweens().to(target_, {.seconds = 1.0, .to = {{Property::X, 110}}, .delaySeconds = 0.5, .onComplete = [&] { ++completions; }});
    target_->setX(20);  // the start value is read when the delay has passed
    loop().advance(1000ms);
    // At 1.0 s the tween is half done after its 0.5 s delay: 20 + 45 = 65. The tolerance is one
    // frame's travel, 90 / 30 = 3, as values change on frame ticks.
    EXPECT_NEAR(target_->x(), 20 + 90 * 0.5, 90 / 30.0 + 1e-9);
    loop().advance(600ms);
    EXPECT_DOUBLE_EQ(target_->x(), 110);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().activeTweens(), 0u);
}

TEST_F(Tweens, KillStopsEveryTweenOfTheObjectWhereItIs) {
    tweens().to(target_, {.seconds = 1.0, .to = {{Property::X, 100}, {Property::Alpha, 0}}});
    loop().advance(500ms);
    const double x = target_->x();
    // Ends the whole tween, here with two properties, and leaves x at its halfway value rather
    // than moving it to the end.
    tweens().killTweensOf(*target_);
    loop().advance(1000ms);
    EXPECT_DOUBLE_EQ(target_->x(), x);
    EXPECT_EQ(tweens().tweensOf(*target_), 0u);
}

TEST_F(Tweens, ALaterTweenTakesThePropertyOverWhenItStarts) {
    target_->setAlpha(0);
    tweens().to(target_, {.seconds = 1.0, .to = {{Property::Alpha, 1}}, .delaySeconds = 0.3});
    // The first tween runs from 0.3 s to 1.3 s and this one from 0.9 s to 1.9 s, so they overlap
    // for 0.4 s. Its end value has to stand at 3 s.
    tweens().to(target_, {.seconds = 1.0, .to = {{Property::Alpha, 0}}, .delaySeconds = 0.9});
    loop().advance(3000ms);
    EXPECT_DOUBLE_EQ(target_->alpha(), 0);
}

TEST_F(Tweens, ATweenOfAGoneObjectEndsSilently) {
    int completions = 0;
    tweens().to(target_, {.seconds = 1.0, .to = {{Property::X, 100}}, .onComplete = [&] { ++completions; }});
    // Drops the last reference. Had the tween kept the object alive, it would have completed and
    // been counted.
    target_.reset();
    loop().advance(2000ms);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().activeTweens(), 0u);
}

TEST_F(Tweens, DelayedCallsRunOnTimeAndAreCancelledByKey) {
    std::vector<int> calls;
    // A key pairs an object with a number, so one owner can cancel one group of calls and leave
    // another.
    const rt::tween::Tweens::CallKey sweep{this, 1}, other{this, 2};
    tweens().delayedCall(1.0, sweep, [&] { calls.push_back(1); });
    tweens().delayedCall(2.0, sweep, [&] { calls.push_back(2); });
    tweens().delayedCall(1.5, other, [&] { calls.push_back(3); });
    loop().advance(1100ms);
    // The call due at 1.0 s has run and no longer counts; the one at 2.0 s remains and is killed
    // next, while the other key's call at 1.5 s still runs.
    EXPECT_EQ(tweens().delayedCallsTo(sweep), 1u);
    tweens().killDelayedCallsTo(sweep);
    loop().advance(2000ms);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

struct EaseCase {
    Ease ease;
    double p;
    double expected;
};

// Halfway, ExpoIn gives 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125. The ends are exact by rule: at 0 the
// same formula would give 2^-10, about 0.001, far outside the tolerance.
TEST(Ease, KnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25, 0.25},
        {Ease::ExpoIn, 0.5, std::pow(2.0, -5)},
        {Ease::ExpoOut, 0.5, 1 - std::pow(2.0, -5)},
        {Ease::ExpoInOut, 0.5, 0.5},
        {Ease::ExpoInOut, 0.25, std::pow(2.0, -5) / 2},
        {Ease::ExpoOut, 1, 1},
        {Ease::ExpoIn, 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(rt::tween::ease(c.ease, c.p), c.expected, 1e-12) << c.p;
}

TEST(Random, ASeedReplaysItsSequenceInTheHalfOpenUnitInterval) {
    rt::random::Random a(7), b(7);
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        seen.insert(x);
    }
    // Leaves room for up to nine repeats among the 10000 draws.
    EXPECT_GT(seen.size(), 9990u);
}

}  // namespace
