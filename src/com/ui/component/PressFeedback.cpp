/*
 * Plays the grow-and-settle animation through the runtime's tweens and holds a lock that a delayed
 * call opens again.
 */
#include "com/ui/component/PressFeedback.h"

#include "rt/Runtime.h"

#include <cmath>

namespace com::ui::component {
namespace {

using rt::tween::Ease;
using rt::tween::Property;

constexpr double kGrowth = 1.1;
constexpr double kLockSeconds = 0.5;

}  // namespace

// The pending unlock captures this, so it is cancelled under the same {this, 0} key before the
// object goes.
PressFeedback::~PressFeedback() { runtime_.tweens().killDelayedCallsTo({this, 0}); }

void PressFeedback::press(const std::shared_ptr<rt::display::DisplayObject>& cont,
                          const std::shared_ptr<rt::display::DisplayObject>& icon) {
    runtime_.trace().write("--------click");
    if (locked_) return;
    growAndSettle(cont);
    if (icon) growAndSettle(icon);
    locked_ = true;
    runtime_.tweens().delayedCall(kLockSeconds, {this, 0}, [this] { locked_ = false; });
}

void PressFeedback::growAndSettle(const std::shared_ptr<rt::display::DisplayObject>& object) {
    auto& tweens = runtime_.tweens();
    // An earlier tween still running would go on writing the same four properties.
    tweens.killTweensOf(*object);
    const double width = std::trunc(object->width());
    const double height = std::trunc(object->height());
    const double scaleX = object->scaleX(), scaleY = object->scaleY();
    const double x = object->x(), y = object->y();
    object->setScaleX(scaleX * kGrowth);
    object->setScaleY(scaleY * kGrowth);
    // Half the growth goes to each side: a width of 200 grows by 20, so x moves 10 to the left.
    object->setX(x - width * 0.1 / 2);
    object->setY(y - height * 0.1 / 2);
    tweens.to(object, {.seconds = 0.4,
                       .to = {{Property::ScaleX, scaleX}, {Property::ScaleY, scaleY}, {Property::X, x}, {Property::Y, y}},
                       .delaySeconds = 0.1,
                       .ease = Ease::ExpoOut});
}

}  // namespace com::ui::component
