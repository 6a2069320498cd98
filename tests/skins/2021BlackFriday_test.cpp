#include "skins/BlackFriday2021/Skin_2021BlackFriday_Pop.h"
#include "support/RuntimeFixture.h"

#include "rt/display/Transform3D.h"
#include "rt/errors/ArgumentError.h"
#include "rt/motion/MotionPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using skins::BlackFriday2021::Skin_2021BlackFriday_Pop;

rt::display::Transform3D transformOf(const rt::motion::Pose& p) {
    return {p.x, p.y, p.z, p.rotationX, p.rotationY, p.rotationZ, p.scaleX, p.scaleY, p.scaleZ};
}

// Where each light burst stands on each frame the pop shows.
struct Shown {
    int frame;
    std::optional<rt::display::Transform3D> light1, light2;
    double alpha1, alpha2;
};

class BlackFridayPop : public testing_support::RuntimeFixture {
protected:
    std::shared_ptr<Skin_2021BlackFriday_Pop> pop = std::make_shared<Skin_2021BlackFriday_Pop>(rt());
    // The two bursts have no names: they are the pop's drawn children, in order.
    std::shared_ptr<rt::display::DisplayObject> light1 = pop->getChildAt(0);
    std::shared_ptr<rt::display::DisplayObject> light2 = pop->getChildAt(1);
    std::vector<Shown> shown;

    void SetUp() override {
        // Added after the motion's own observer, so it sees each frame already posed.
        pop->addFrameObserver([this](int frame) {
            shown.push_back({frame, light1->transform3D(), light2->transform3D(), light1->alpha(), light2->alpha()});
        });
        rt().root().addChild(pop);
    }
};

TEST_F(BlackFridayPop, EachLightBurstMovesOverItsOwnSpanAndEndsWherePopHolds) {
    const auto& tracks = pop->motionPlayback().tracks();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].target.lock(), light1);
    EXPECT_EQ(tracks[1].target.lock(), light2);
    EXPECT_EQ(tracks[0].from, 4);
    EXPECT_EQ(tracks[1].from, 10);
    for (const auto& track : tracks) {
        EXPECT_EQ(track.to, 90);
        EXPECT_TRUE(track.is3D);
        EXPECT_EQ(track.keyframes.front().frame, track.from);
        EXPECT_EQ(track.keyframes.back().frame, track.to);
    }
    EXPECT_EQ(light1->blendMode(), "add");
    EXPECT_EQ(light2->blendMode(), "add");

    frames(90);
    ASSERT_EQ(shown.size(), 90u);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.frame);
        EXPECT_EQ(s.light1.has_value(), s.frame >= 4);
        EXPECT_EQ(s.light2.has_value(), s.frame >= 10);
    }
    const Shown& start1 = shown[4 - 1];
    const Shown& start2 = shown[10 - 1];
    EXPECT_EQ(start1.light1, transformOf(tracks[0].keyframes.front().pose));
    EXPECT_EQ(start1.alpha1, tracks[0].keyframes.front().pose.alpha);
    EXPECT_EQ(start2.light2, transformOf(tracks[1].keyframes.front().pose));
    EXPECT_EQ(start2.alpha2, tracks[1].keyframes.front().pose.alpha);
    // Drawn per frame, not jumping from keyframe to keyframe.
    EXPECT_NE(shown[5 - 1].light1, start1.light1);
    EXPECT_NE(shown[11 - 1].light2, start2.light2);

    const Shown& last = shown.back();
    EXPECT_EQ(last.frame, 90);
    EXPECT_EQ(last.light1, transformOf(tracks[0].keyframes.back().pose));
    EXPECT_EQ(last.light2, transformOf(tracks[1].keyframes.back().pose));
    EXPECT_EQ(last.alpha1, tracks[0].keyframes.back().pose.alpha);
    EXPECT_EQ(last.alpha2, tracks[1].keyframes.back().pose.alpha);

    frames(60);
    EXPECT_EQ(light1->transform3D(), last.light1);
    EXPECT_EQ(light2->transform3D(), last.light2);
}

TEST_F(BlackFridayPop, TheBurstsAreUnnamedAndTheMotionStateIsNoChild) {
    ASSERT_EQ(pop->numChildren(), 2u);
    EXPECT_EQ(light1->name(), "");
    EXPECT_EQ(light2->name(), "");
    EXPECT_NE(light1, light2);
}

TEST(MotionPlayer, RefusesATrackWhoseTargetIsNoChildOfTheClip) {
    auto runtime = rt::Runtime::manual();
    auto clip = std::make_shared<rt::display::Clip>(*runtime, 10);
    clip->setName("pop");
    auto stranger = std::make_shared<rt::display::Clip>(*runtime, 1);
    rt::motion::MotionPlayer player;
    try {
        player.attach(*clip, {rt::motion::MotionTrack{stranger, 1, 10, false, "", {{1, {}}}}});
        FAIL() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "motion of clip \"pop\": track 0 moves no child of the clip");
    }
}

}  // namespace
