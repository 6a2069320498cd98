#pragma once

#include "rt/events/Event.h"

#include <string>
#include <string_view>

namespace ane::umeng {

// An event carrying one JSON text.
class JSONEvent : public rt::events::Event {
public:
    static constexpr std::string_view DATA = "ane.events.jsonevent.data";

    JSONEvent(std::string_view type, std::string json, bool bubbles = false, bool cancelable = false);

    std::string json;
};

}  // namespace ane::umeng
