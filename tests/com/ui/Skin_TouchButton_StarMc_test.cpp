/*
 * Steps buttons with a glow frame by frame and checks where their star clips place themselves,
 * which variant they show and how they loop. A star's frame 1 jumps to a random frame, and from
 * then on it plays frames 2 to 40, a pass of 39 frames. At the start of a pass it takes a new
 * random placement and the button's current glow type. The random source is seeded where results
 * depend on it, so runs can be repeated.
 */
#include "EffectsFixture.h"
#include "com/ui/component/Skin_TouchButton_StarMc.h"
#include "rt/display/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using com::ui::component::Skin_TouchButton_StarMc;
using testing_support::EffectsFixture;

class StarClipTest : public EffectsFixture {
protected:
    // The variant is the current frame of the nested clip "star", which is separate from the frame
    // of the star clip around it.
    static int variantOf(const Skin_TouchButton_StarMc& star) {
        return star.getChildAs<rt::display::Clip>("star")->currentFrame();
    }
};

struct Range {
    // Starts inverted, so the first value taken becomes both the low and the high end.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    void take(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

struct PlacementCase {
    const char* name;
    double width;
    std::optional<double> height;
    // Width in container units: at height 36 the scale is 36 / 72 = 0.5, so a width of 200 gives
    // 200 / 0.5 = 400.
    double inner;
};

const PlacementCase kPlacements[] = {
    {"Inner200", 200, {}, 200},
    {"HalfScaleInner400", 200, 36, 400},
};

class StarPlacement : public StarClipTest, public ::testing::WithParamInterface<PlacementCase> {};

// Over many passes of a seeded source every placement stays within the inner width (30 from
// either end), 35 to 55 down, at 0.7 to 1.2 times the size, and spreads over those ranges; a
// star keeps its placement through its pass.
TEST_P(StarPlacement, RangesOverTheInnerWidthAtEveryPass) {
    const PlacementCase& c = GetParam();
    // Seeded before the button is made, so the same placements come up each time and the tight
    // bounds below cannot fail by chance.
    rt().random().seed(20240611);
    auto b = shown(c.width, c.height);
    b->setGlowType(1);
    Range x, y, scale;
    std::set<int> startFrames;
    std::map<const Skin_TouchButton_StarMc*, double> placedX;
    int passes = 0;
    frames(1);
    for (const auto& star : b->effects().stars()) startFrames.insert(star->currentFrame());
    // 25 full passes of 39 frames, so each star comes to frame 2 exactly 25 times, wherever it
    // started.
    for (int frame = 0; frame < 39 * 25; ++frame) {
        for (const auto& star : b->effects().stars()) {
            // Frame 2 marks a new placement. A star seen for the first time may be in mid-pass,
            // and its placement is recorded as well.
            if (star->currentFrame() == 2 || !placedX.contains(star.get())) {
                x.take(star->x());
                y.take(star->y());
                scale.take(star->scaleX());
                EXPECT_DOUBLE_EQ(star->scaleY(), star->scaleX());
                placedX[star.get()] = star->x();
                ++passes;
            } else {
                ASSERT_DOUBLE_EQ(star->x(), placedX[star.get()]) << "moved within its pass";
            }
            ASSERT_GE(star->currentFrame(), 2);
        }
        frames(1);
    }
    EXPECT_GT(passes, 7 * 24);
    EXPECT_GE(x.low, 30);
    EXPECT_LT(x.high, c.inner - 30);
    // The bounds above prove that no star leaves its range; these prove that the range is used,
    // with values within 5 of either end.
    EXPECT_LT(x.low, 35);
    EXPECT_GT(x.high, c.inner - 35);
    EXPECT_GE(y.low, 35);
    EXPECT_LT(y.high, 55);
    EXPECT_LT(y.low, 36);
    EXPECT_GT(y.high, 54);
    EXPECT_GE(scale.low, 0.7);
    EXPECT_LT(scale.high, 1.2);
    EXPECT_LT(scale.low, 0.73);
    EXPECT_GT(scale.high, 1.17);
    EXPECT_GE(startFrames.size(), 4u);  // frame 1 sends each star to a random frame
}

INSTANTIATE_TEST_SUITE_P(Widths, StarPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(StarClipTest, SeededSourceReplaysThePlacements) {
    const auto run = [this] {
        rt().random().seed(7);
        auto b = shown(200.0);
        b->setGlowType(2);
        // 50 frames are more than one pass of 39, so each star has been placed anew at least once.
        frames(50);
        std::vector<double> placed;
        for (const auto& star : b->effects().stars()) placed.insert(placed.end(), {star->x(), star->y(), star->scaleX()});
        // Both runs draw from the runtime's one random source, so the first button is taken off
        // the root before the second is made.
        rt().root().removeChild(b);
        return placed;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(StarClipTest, StarsShowTheGlowTypeFromTheirNextPass) {
    auto b = shown(200.0);
    b->setGlowType(1);
    frames(1);
    const auto& stars = b->effects().stars();
    for (const auto& star : stars) EXPECT_EQ(variantOf(*star), 1);
    b->setGlowType(2);
    for (const auto& star : stars) EXPECT_EQ(variantOf(*star), 1);
    // One whole pass: whatever frame a star is on, it crosses frame 2 once and picks up the new
    // type there.
    frames(39);
    for (const auto& star : stars) EXPECT_EQ(variantOf(*star), 2);
}

TEST_F(StarClipTest, OutsideAButtonItLoopsWithoutPlacingItself) {
    auto star = rt().classes().createAs<Skin_TouchButton_StarMc>(Skin_TouchButton_StarMc::kClassName, rt());
    auto holder = std::make_shared<rt::display::Sprite>(rt());
    holder->addChild(star);  // a parent, but no button above it
    auto alone = rt().classes().createAs<Skin_TouchButton_StarMc>(Skin_TouchButton_StarMc::kClassName, rt());
    // More than two passes, so both stars have looped, and untouched positions show that no
    // placement was tried.
    frames(100);
    for (const auto& s : {star, alone}) {
        EXPECT_DOUBLE_EQ(s->x(), 0);
        EXPECT_DOUBLE_EQ(s->scaleX(), 1);
        EXPECT_GE(s->currentFrame(), 2);  // frame 40 sent it back to 2
    }
    EXPECT_EQ(loop().uncaughtErrors(), 0u);
}

}  // namespace
