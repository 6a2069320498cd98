#pragma once

#include "rt/events/Event.h"

#include <string_view>

namespace rt::display {
class DisplayObject;
}

// A control announcing itself to the language manager, which is handed the control.
// It neither bubbles nor can be cancelled.
class LangEvent : public rt::events::Event {
public:
    static constexpr std::string_view LANG_OBJ_REGIST = "lang obj regist";

    LangEvent(std::string_view type, rt::display::DisplayObject* target);

    // The control; valid while the event is being dispatched.
    rt::display::DisplayObject* langTarget;
};
