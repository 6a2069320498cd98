#include "sim/BridgeEventTap.h"

#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusKeys.h"
#include "rt/native/NativeContext.h"

#include <nlohmann/json.hpp>

namespace host::sim {

BridgeEventTap::BridgeEventTap(ane::sdk::SDKExtension& bridge,
                               const std::shared_ptr<rt::native::NativeContext>& context, Sink sink)
    : bridge_(bridge), sink_(std::make_shared<Sink>(std::move(sink))) {
    for (const auto& key : ane::sdk::kStatusKeys) hear(key.type);
    hear(ane::events::ANEEvent::VERSION_INFO);
    hear(ane::events::ANEEvent::ON_WEB_SEND_DATA);
    if (context) {
        context->addEventListener(ane::events::ANEEvent::CHAT_EVENT, [sink = sink_](rt::events::Event& event) {
            if (const auto* ane = dynamic_cast<const ane::events::ANEEvent*>(&event)) (*sink)(*ane);
        });
    }
}

void BridgeEventTap::hear(std::string_view type) {
    if (type.empty() || !heard_.emplace(type).second) return;
    bridge_.addEventListener(type, [sink = sink_](rt::events::Event& event) {
        if (const auto* ane = dynamic_cast<const ane::events::ANEEvent*>(&event)) (*sink)(*ane);
    });
}

std::string BridgeEventTap::line(const ane::events::ANEEvent& event) {
    constexpr auto replace = nlohmann::json::error_handler_t::replace;
    return "{\"type\":" + nlohmann::json(event.type()).dump(-1, ' ', false, replace) +
           ",\"data\":" + event.data.toJson().dump(-1, ' ', false, replace) + "}";
}

}  // namespace host::sim
