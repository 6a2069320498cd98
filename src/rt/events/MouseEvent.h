#pragma once

#include "rt/events/Event.h"

#include <string_view>

namespace rt::events {

// A press, a release or a click that the display root's input entry dispatches on the object
// hit. It bubbles and cannot be cancelled. Stage coordinates are where the press was; local
// ones are the same point in the target's own space.
class MouseEvent : public Event {
public:
    MouseEvent(std::string_view type, double stageX, double stageY, double localX, double localY)
        : Event(type, true, false), stageX_(stageX), stageY_(stageY), localX_(localX), localY_(localY) {}

    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }

private:
    double stageX_, stageY_, localX_, localY_;
};

}  // namespace rt::events
