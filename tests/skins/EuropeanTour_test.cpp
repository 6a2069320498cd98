#include "skins/EuropeanTour/Skin_EuropeanTour_VSPop.h"
#include "support/RuntimeFixture.h"

#include "skins/support/TestApplication.h"
#include "skins/BuiltLibraries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using skins::EuropeanTour::Skin_EuropeanTour_VSPop;

class VSPop : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override { skins_test::registerApplicationClasses(rt().classes(), skins::builtLibraries()); }
};

TEST_F(VSPop, ShowsItsOpeningOnceAndRestsOnFrame36) {
    auto pop = Skin_EuropeanTour_VSPop::create(rt());
    std::vector<int> shown;
    pop->addFrameObserver([&shown](int frame) { shown.push_back(frame); });
    int events = 0;
    // Every frame-event type the skins send.
    for (const char* type : {"state1", "state2", "complete", "ready", "showLightParticles", "hideBeforeOver",
                             "showSuccessOver", "showOverAndHideOver", "finished"}) {
        pop->addEventListener(type, [&events](rt::events::Event&) { ++events; });
    }
    rt().root().addChild(pop);

    frames(35);
    EXPECT_TRUE(pop->isPlaying());
    frames(200);
    std::vector<int> once;
    for (int f = 1; f <= 36; ++f) once.push_back(f);
    EXPECT_EQ(shown, once);
    EXPECT_EQ(pop->currentFrame(), 36);
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_EQ(events, 0);
}

}  // namespace
