/*
 * Builds event data through two factories that each fill one member, a JSON value or a typed
 * object, leaving the other empty.
 */
#include "ane/events/ANEEvent.h"

namespace ane::events {

ANEEvent::Data ANEEvent::Data::parsed(nlohmann::json json) {
    Data data;
    data.value = std::move(json);
    return data;
}

ANEEvent::Data ANEEvent::Data::of(std::shared_ptr<const DataObject> object) {
    Data data;
    data.object = std::move(object);
    return data;
}

ANEEvent::ANEEvent(std::string_view type, Data payload) : rt::events::Event(type, false, false), data(std::move(payload)) {}

}  // namespace ane::events
