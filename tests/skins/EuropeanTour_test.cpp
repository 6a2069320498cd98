// Clips whose one script is a stop: the VS pop's opening, the promotion pop and the shop item
// play from creation up to that frame once, then rest there without a frame event.

#include "skins/BlackFriday2021/Skin_2021BlackFriday_Pop.h"
#include "skins/EuropeanTour/Skin_EuropeanTour_VSPop.h"
#include "skins/StarTransfer/Skin_StarTransfer_ShopItem.h"
#include "support/RuntimeFixture.h"

#include "skins/BuiltLibraries.h"
#include "skins/support/TestApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One clip under test: a label for messages, a factory, and the frame whose script stops it. The
// factory defers construction because the runtime belongs to the fixture and does not exist yet
// when the table is described.
struct HeldCase {
    std::string clip;
    std::function<std::shared_ptr<skins::Skin>(rt::Runtime&)> make;
    int holdFrame;
};

// gtest prints the parameter with this when a test fails; without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const HeldCase& c) {
    return out << c.clip;
}

template <class T>
HeldCase held(std::string clip, int holdFrame) {
    // The lambda names its return type so that the pointer to T converts to the base pointer that
    // the factory signature expects.
    return {std::move(clip),
            [](rt::Runtime& runtime) -> std::shared_ptr<skins::Skin> { return std::make_shared<T>(runtime); },
            holdFrame};
}

class HeldClip : public testing_support::RuntimeFixture, public ::testing::WithParamInterface<HeldCase> {
protected:
    void SetUp() override { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
};

TEST_P(HeldClip, PlaysUpToItsStopOnceAndRestsThereSendingNothing) {
    const HeldCase& c = GetParam();
    auto clip = c.make(rt());
    std::vector<int> shown;
    clip->addFrameObserver([&shown](int frame) { shown.push_back(frame); });
    int events = 0;
    // Every frame-event type the skins send.
    for (const char* type : {"state1", "state2", "complete", "ready", "showLightParticles", "hideBeforeOver",
                             "showSuccessOver", "showOverAndHideOver", "finished"}) {
        clip->addEventListener(type, [&events](rt::events::Event&) { ++events; });
    }
    rt().root().addChild(clip);

    // For a hold frame of 36 this runs 35 ticks and ends on frame 35, still playing. For a hold
    // frame of 1 it runs none, so there is nothing to check yet.
    frames(c.holdFrame - 1);
    if (c.holdFrame > 1) {
        EXPECT_TRUE(clip->isPlaying()) << "one frame short of its stop";
    }
    frames(c.holdFrame + 200);
    std::vector<int> once;
    // The expected list is 1 to holdFrame, each once. A clip that looped or ran on during the 200
    // spare ticks would add entries and fail the comparison.
    for (int f = 1; f <= c.holdFrame; ++f) once.push_back(f);
    EXPECT_EQ(shown, once);
    EXPECT_EQ(clip->currentFrame(), c.holdFrame);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(events, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldClip,
    ::testing::Values(held<skins::EuropeanTour::Skin_EuropeanTour_VSPop>("VSPop", 36),
                      held<skins::BlackFriday2021::Skin_2021BlackFriday_Pop>("BlackFridayPop", 90),
                      held<skins::StarTransfer::Skin_StarTransfer_ShopItem>("ShopItem", 1)));

}  // namespace
