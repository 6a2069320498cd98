#pragma once

#include "rt/events/Event.h"
#include "rt/events/EventTypes.h"

#include <string>

namespace rt::native {

// A native context's asynchronous message: a code and a level text.
class StatusEvent : public events::Event {
public:
    StatusEvent(std::string code, std::string level)
        : events::Event(events::STATUS), code_(std::move(code)), level_(std::move(level)) {}

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

private:
    std::string code_;
    std::string level_;
};

}  // namespace rt::native
