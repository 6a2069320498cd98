#pragma once

#include "rt/display/Clip.h"
#include "rt/display/Container.h"
#include "rt/tween/Tweens.h"

#include <memory>
#include <vector>

namespace com::ui::component {

class Skin_TouchButton_StarMc;
class TouchButtonBase;

// The attention effects of one touch button, chosen by its glow type: 1 and 2 a glow with a
// shine sweeping across and sparkling stars (two art variants), 3 a sweeping reflection, 0
// none. The clips are the game's art classes, created through the class registry and added to
// the button's `cont`. A sweep repeats every d + 1.5 s (d = 1.5 + inner width / 300) while the
// button is on the display root; one that falls due off it ends the cycle until the type
// changes. While an effect is shown the button is not cached as a bitmap.
class ButtonEffects {
public:
    static constexpr const char* kGlowClass = "Skin_TouchButton_BgGlow";
    static constexpr const char* kShineClass = "Skin_TouchButton_BgShine";
    static constexpr const char* kShineMaskClass = "Skin_TouchButton_BgShineMask";
    static constexpr const char* kReflectionClass = "Skin_TouchButton_BgReflection";
    static constexpr const char* kReflectionMaskClass = "Skin_TouchButton_BgReflectMask";

    explicit ButtonEffects(TouchButtonBase& button) : button_(button) {}
    ~ButtonEffects();
    ButtonEffects(const ButtonEffects&) = delete;
    ButtonEffects& operator=(const ButtonEffects&) = delete;

    int glowType() const { return type_; }
    // Raises ArgumentError for a type outside 0 to 3, and the registry's error for missing art;
    // either way the button keeps its current effect.
    void setGlowType(int type);
    // The clips follow the background's width; the shine keeps the width it was created with.
    void redraw();
    // At the button's first display: the current type's cycle starts over, 1.5 s on.
    void restartAtFirstDisplay();

    static double sweepSeconds(double innerWidth) { return 1.5 + innerWidth / 300; }

    const std::shared_ptr<rt::display::Clip>& glow() const { return glow_; }
    const std::shared_ptr<rt::display::Clip>& shine() const { return shine_; }
    const std::shared_ptr<rt::display::Container>& shineMask() const { return shineMask_; }
    const std::vector<std::shared_ptr<Skin_TouchButton_StarMc>>& stars() const { return stars_; }
    const std::shared_ptr<rt::display::DisplayObject>& reflection() const { return reflection_; }
    const std::shared_ptr<rt::display::DisplayObject>& reflectionMask() const { return reflectionMask_; }

private:
    enum Sweep { kGlowSweep = 1, kReflectionSweep = 2 };

    void showGlow(int type);
    void showReflection();
    void dropGlow();
    void dropReflection();
    void cancelSweeps();
    void schedule(Sweep sweep, double seconds);
    void glowSweep();
    void reflectionSweep();
    void fitShineMask();
    bool shown() const;
    rt::tween::Tweens& tweens() const;
    rt::tween::Tweens::CallKey key(Sweep sweep) const { return {this, sweep}; }

    TouchButtonBase& button_;
    int type_ = 0;
    std::shared_ptr<rt::display::Clip> glow_;
    std::shared_ptr<rt::display::Clip> shine_;
    std::shared_ptr<rt::display::Container> shineMask_;
    std::vector<std::shared_ptr<Skin_TouchButton_StarMc>> stars_;
    std::shared_ptr<rt::display::DisplayObject> reflection_;
    std::shared_ptr<rt::display::DisplayObject> reflectionMask_;
};

}  // namespace com::ui::component
