#include "rt/display/DisplayRoot.h"

#include "rt/display/HitTest.h"
#include "rt/errors/SecurityError.h"
#include "rt/events/EventTypes.h"
#include "rt/events/MouseEvent.h"

#include <string>

namespace rt::display {

void DisplayRoot::invalidate() {
    if (restrictions_.invalidate) throw SecurityError("SecurityError: the display root refuses invalidate");
    invalidated_ = true;
}

void DisplayRoot::checkQuery() const {
    if (restrictions_.query) throw SecurityError("SecurityError: the display root refuses to be reached");
}

void DisplayRoot::beforeAddListener(std::string_view type) {
    if (restrictions_.listen) {
        throw SecurityError("SecurityError: the display root refuses a listener for \"" + std::string(type) + "\"");
    }
}

std::shared_ptr<DisplayObject> DisplayRoot::hitTarget(Point stagePoint) {
    DisplayObject* hit = HitTest::targetAt(*this, stagePoint);
    if (!hit && mouseEnabled()) hit = this;
    return hit ? hit->shared_from_this() : nullptr;
}

void DisplayRoot::dispatchMouse(std::string_view type, DisplayObject& target, Point stagePoint) {
    const Point local = target.globalToLocal(stagePoint).value_or(Point{});
    events::MouseEvent event(type, stagePoint.x, stagePoint.y, local.x, local.y);
    target.dispatchEvent(event);
}

std::shared_ptr<DisplayObject> DisplayRoot::press(Point stagePoint) {
    auto target = hitTarget(stagePoint);
    pressed_ = target;
    if (target) dispatchMouse(events::MOUSE_DOWN, *target, stagePoint);
    return target;
}

std::shared_ptr<DisplayObject> DisplayRoot::release(Point stagePoint) {
    auto target = hitTarget(stagePoint);
    // Taken before the listeners run, so a press they make is not clicked by this release.
    const auto pressed = pressed_.lock();
    pressed_.reset();
    if (!target) return nullptr;
    dispatchMouse(events::MOUSE_UP, *target, stagePoint);
    if (pressed == target) dispatchMouse(events::CLICK, *target, stagePoint);
    return target;
}

std::shared_ptr<DisplayObject> DisplayRoot::tap(Point stagePoint) {
    press(stagePoint);
    return release(stagePoint);
}

}  // namespace rt::display
