#include "sim/BridgeEventTap.h"

#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusKeys.h"
#include "rt/json/BoundedJson.h"
#include "rt/native/NativeContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace host::sim {
namespace {

using nlohmann::json;

// Whether value nests more than maxDepth arrays or objects; walked with a stack of its own, since
// writing such a value (recursive) is what must not happen.
bool deeperThan(const json& value, std::size_t maxDepth) {
    std::vector<std::pair<const json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth == maxDepth) return true;
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

std::string jsonText(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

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
    const std::string type = "{\"type\":" + jsonText(json(event.type()));
    const json rendered = event.data.object ? event.data.object->toJson() : json();
    const json& data = event.data.object ? rendered : event.data.value;
    if (deeperThan(data, rt::json::kMaxDepth)) {
        return type + ",\"data\":null,\"error\":" +
               jsonText("data nested deeper than " + std::to_string(rt::json::kMaxDepth) + " levels") + "}";
    }
    return type + ",\"data\":" + jsonText(data) + "}";
}

}  // namespace host::sim
