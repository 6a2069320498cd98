/*
 * Builds, swaps and animates the effect clips of one button. setGlowType() picks the show or drop
 * functions; each show function adds its clips to the button's container and schedules a first
 * sweep. A sweep starts its tweens and then schedules the next one while the button is shown, so
 * the cycle is a chain of single delayed calls. Those calls are filed under key(), one key per
 * kind of sweep, which lets cancelSweeps() end the chain before the clips it moves are dropped.
 */
#include "com/ui/component/ButtonEffects.h"

#include "com/ui/component/ShownRoot.h"
#include "com/ui/component/Skin_TouchButton_StarMc.h"
#include "com/ui/component/SymbolPart.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace com::ui::component {
namespace {

using rt::tween::Ease;
using rt::tween::Property;

// The shine mask's `center` spans the background less its two fixed ends.
constexpr double kShineMaskEnds = 80 + 12;

// A null object or one without a parent is left alone, so the drop functions may run when their
// effect is not up.
void takeOff(const std::shared_ptr<rt::display::DisplayObject>& object) {
    if (!object) return;
    if (auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

// Pending calls capture a plain `this`, so they must be gone before the object is. The button must
// still be alive here, since tweens() is reached through it.
ButtonEffects::~ButtonEffects() { cancelSweeps(); }

rt::tween::Tweens& ButtonEffects::tweens() const { return button_.runtime().tweens(); }

void ButtonEffects::setGlowType(int type) {
    if (type == type_) return;
    if (type < 0 || type > 3) {
        throw rt::ArgumentError(button_.className() + ": glowType " + std::to_string(type) + " is not 0 to 3");
    }
    if (type == 0) {
        cancelSweeps();
        dropGlow();
        dropReflection();
        button_.setCacheAsBitmap(true);
    } else if (type == 3) {
        // Takes down a glow by itself, as showGlow() does with a reflection.
        showReflection();
    } else if (glow_) {
        // Same objects and running cycle; the stars take the variant at their next pass.
        glow_->gotoAndStop(type);
        shine_->gotoAndStop(type);
    } else {
        showGlow(type);
    }
    // Recorded last: if a show function throws, the old type stands. The sweep it scheduled falls
    // due later and then finds the new type.
    type_ = type;
}

void ButtonEffects::showGlow(int type) {
    auto& rt = button_.runtime();
    const auto& classes = rt.classes();
    const double bgWidth = button_.background()->width();
    // Everything is made before anything changes, so missing art leaves the button as it was.
    auto glow = classes.createAs<rt::display::Clip>(kGlowClass, rt);
    auto shine = classes.createAs<rt::display::Clip>(kShineClass, rt);
    auto mask = classes.createAs<rt::display::Container>(kShineMaskClass, rt);
    // The results are dropped: the parts are asked for here so that a missing one raises now, and
    // not from fitShineMask() when the button has already been changed.
    requirePart<rt::display::DisplayObject>(kShineMaskClass, *mask, *mask, "center", "child");
    requirePart<rt::display::DisplayObject>(kShineMaskClass, *mask, *mask, "right", "child");
    // Five stars and one more for each started 100 of inner width: 200 gives 7, 250 gives
    // ceil(7.5) = 8.
    const int count = static_cast<int>(std::max(0.0, std::ceil(5 + button_.innerWidth() / 100)));
    std::vector<std::shared_ptr<Skin_TouchButton_StarMc>> stars;
    for (int i = 0; i < count; ++i) {
        stars.push_back(classes.createAs<Skin_TouchButton_StarMc>(Skin_TouchButton_StarMc::kClassName, rt));
    }

    cancelSweeps();
    dropReflection();
    const auto& cont = button_.container();
    glow_ = std::move(glow);
    glow_->setWidth(bgWidth);
    glow_->setMouseEnabled(false);
    glow_->gotoAndStop(type);
    glow_->setAlpha(0);
    cont->addChild(glow_);

    shine_ = std::move(shine);
    shine_->setWidth(bgWidth);
    shine_->setMouseEnabled(false);
    shine_->gotoAndStop(type);
    // The start position of glowSweep() as well: a shine 200 wide waits at -185, with 15 of its
    // width past x = 0.
    shine_->setX(-shine_->width() + 15);
    cont->addChild(shine_);

    shineMask_ = std::move(mask);
    // Works on shineMask_, so it has to follow the move above.
    fitShineMask();
    shineMask_->setX(6);
    shineMask_->setY(4);
    cont->addChild(shineMask_);
    shine_->setMask(shineMask_);

    schedule(kGlowSweep, 1);

    stars_ = std::move(stars);
    for (const auto& star : stars_) {
        star->setMouseEnabled(false);
        star->setMouseChildren(false);
        cont->addChild(star);
    }
    button_.setCacheAsBitmap(false);
}

void ButtonEffects::showReflection() {
    auto& rt = button_.runtime();
    // Both clips are made before the teardown below, so a failing create leaves the current effect
    // running.
    auto reflection = rt.classes().create(kReflectionClass, rt);
    auto mask = rt.classes().create(kReflectionMaskClass, rt);

    cancelSweeps();
    dropGlow();
    const auto& cont = button_.container();
    reflection_ = std::move(reflection);
    reflection_->setX(4);
    reflection_->setY(2);
    reflection_->setMouseEnabled(false);
    cont->addChild(reflection_);
    reflectionMask_ = std::move(mask);
    reflectionMask_->setX(-reflectionMask_->width());
    cont->addChild(reflectionMask_);
    reflection_->setMask(reflectionMask_);

    schedule(kReflectionSweep, 1);
    button_.setCacheAsBitmap(false);
}

void ButtonEffects::dropGlow() {
    takeOff(glow_);
    takeOff(shine_);
    takeOff(shineMask_);
    glow_.reset();
    shine_.reset();
    shineMask_.reset();
    for (const auto& star : stars_) {
        star->stop();
        takeOff(star);
    }
    stars_.clear();
}

void ButtonEffects::dropReflection() {
    takeOff(reflection_);
    takeOff(reflectionMask_);
    reflection_.reset();
    reflectionMask_.reset();
}

void ButtonEffects::fitShineMask() {
    auto center = requirePart<rt::display::DisplayObject>(kShineMaskClass, *shineMask_, *shineMask_, "center", "child");
    auto right = requirePart<rt::display::DisplayObject>(kShineMaskClass, *shineMask_, *shineMask_, "right", "child");
    // With a background 300 wide, `center` becomes 300 - 92 = 208 wide and `right` starts exactly
    // where it ends, leaving no gap in the mask.
    center->setWidth(button_.background()->width() - kShineMaskEnds);
    right->setX(center->x() + center->width());
}

void ButtonEffects::redraw() {
    // Every button redraws as it is made; measuring the background is for effects only.
    if (!glow_ && !shineMask_ && !reflection_) return;
    const double bgWidth = button_.background()->width();
    if (glow_) glow_->setWidth(bgWidth);
    if (shineMask_) fitShineMask();
    // The clip sits at x = 4, so taking 8 off leaves 4 at each end: a background from 0 to 200
    // gets a reflection from 4 to 196.
    if (reflection_) reflection_->setWidth(bgWidth - 8);
}

void ButtonEffects::restartAtFirstDisplay() {
    if (type_ == 1 || type_ == 2) {
        // The sweep still pending from setGlowType() is killed first; otherwise two chains could
        // run side by side, each scheduling its own successor.
        tweens().killDelayedCallsTo(key(kGlowSweep));
        schedule(kGlowSweep, 1.5);
    } else if (type_ == 3) {
        tweens().killDelayedCallsTo(key(kReflectionSweep));
        schedule(kReflectionSweep, 1.5);
    }
}

void ButtonEffects::cancelSweeps() {
    tweens().killDelayedCallsTo(key(kGlowSweep));
    tweens().killDelayedCallsTo(key(kReflectionSweep));
}

void ButtonEffects::schedule(Sweep sweep, double seconds) {
    tweens().delayedCall(seconds, key(sweep), [this, sweep] {
        if (sweep == kGlowSweep) {
            glowSweep();
        } else {
            reflectionSweep();
        }
    });
}

bool ButtonEffects::shown() const { return shownRoot(button_) != nullptr; }

void ButtonEffects::glowSweep() {
    // The shine is set and dropped together with the glow, so testing glow_ covers both.
    if ((type_ != 1 && type_ != 2) || !glow_) return;
    auto& t = tweens();
    // A sweep starts clean: nothing left of an earlier one moves its clips.
    t.killTweensOf(*shine_);
    t.killTweensOf(*glow_);
    const double inner = button_.innerWidth();
    const double d = sweepSeconds(inner);
    shine_->setX(-shine_->width() + 15);
    shine_->setY((button_.heightValue() - shine_->height()) / 2);
    t.to(shine_, {.seconds = d, .to = {{Property::X, inner - 15}}, .ease = Ease::ExpoInOut});
    glow_->setAlpha(0);
    t.to(glow_, {.seconds = 1, .to = {{Property::Alpha, 1}}, .delaySeconds = 0.3});
    // The fade out ends 0.3 s before the shine arrives. An inner width of 600 gives d = 3.5: the
    // glow fades in from 0.3 to 1.3 s and out from 2.2 to 3.2 s.
    t.to(glow_, {.seconds = 1, .to = {{Property::Alpha, 0}}, .delaySeconds = d - 1.3});
    for (const auto& star : stars_) star->showVariant(type_);
    // Counted from the start of this sweep, so 1.5 s of rest follow its end: with d = 3.5 the next
    // one starts after 5 s.
    if (shown()) schedule(kGlowSweep, d + 1.5);
}

void ButtonEffects::reflectionSweep() {
    if (type_ != 3 || !reflection_) return;
    auto& t = tweens();
    // Only the mask travels; the reflection stands still and is uncovered where the mask passes.
    t.killTweensOf(*reflectionMask_);
    const double inner = button_.innerWidth();
    const double d = sweepSeconds(inner);
    reflectionMask_->setX(-reflectionMask_->width());
    t.to(reflectionMask_, {.seconds = d, .to = {{Property::X, inner}}, .ease = Ease::ExpoInOut});
    if (shown()) schedule(kReflectionSweep, d + 1.5);
}

}  // namespace com::ui::component
