#pragma once

#include "app/FeatureTouchButton.h"
#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "support/RuntimeFixture.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

namespace testing_support {

// Game buttons with their effect art, on a manual clock read in seconds.
class EffectsFixture : public RuntimeFixture {
protected:
    using Button = com::ui::component::TouchButtonBase;

    void SetUp() override { host::app::registerTouchButtons(rt(), {"TouchButton_Test"}); }

    std::shared_ptr<Button> made(std::optional<double> width, std::optional<double> height = {}) {
        return std::make_shared<host::app::FeatureTouchButton>(rt(), "TouchButton_Test", width, height);
    }
    // On the root with its first run done.
    std::shared_ptr<Button> shown(std::optional<double> width, std::optional<double> height = {}) {
        auto b = made(width, height);
        rt().root().addChild(b);
        frames(1);
        return b;
    }
    double now() { return std::chrono::duration<double>(loop().now()).count(); }
    void advance(double seconds) {
        loop().advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
    }
    void advanceTo(double at) { advance(at - now()); }

    // The clip a sweep of the button's type moves: the shine or the reflection mask.
    static std::shared_ptr<rt::display::DisplayObject> swept(const Button& b) {
        const auto& fx = b.effects();
        if (fx.shine()) return fx.shine();
        return fx.reflectionMask();
    }
    bool sweeping(const Button& b) {
        auto target = swept(b);
        return target && rt().tweens().tweensOf(*target) > 0;
    }
};

}  // namespace testing_support
