#include "ane/events/ANEEvent.h"
#include "ane/events/KeshBaseANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/SecretMask.h"
#include "ane/sdk/StatusKeys.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/native/StatusEvent.h"
#include "rt/trace/Trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ane::sdk {
namespace {

bool isBaseMessage(std::string_view text) {
    using events::KeshBaseANEEvent;
    return KeshBaseANEEvent::startsWith(text, "kesh_base") || KeshBaseANEEvent::startsWith(text, "on_base_call_back");
}

const StatusKey* firstKeyIn(std::string_view text) {
    const auto* found = std::find_if(std::begin(kStatusKeys), std::end(kStatusKeys),
                                     [text](const StatusKey& key) { return text.find(key.type) != text.npos; });
    return found == std::end(kStatusKeys) ? nullptr : found;
}

}  // namespace

void SDKExtension::sdkExtStatusHandler(const rt::native::StatusEvent& event) {
    const std::string& text = event.level();  // the message rides in the level; the code is not read
    trace().write("收到底层消息:" + SecretMask::message(text));
    if (isBaseMessage(text)) {
        trace().write("进入到底层base分发处理");
        routeBaseMessage(text);
        return;
    }
    trace().write("走原始逻辑处理分发处理");
    const StatusKey* key = firstKeyIn(text);
    if (!key) return;
    const auto payload = StatusMessage::payload(text);
    using Data = events::ANEEvent::Data;
    Data data;
    switch (key->data) {
        case StatusData::None:
            break;
        case StatusData::Payload:
            if (payload) data = Data(std::string(*payload));
            break;
        case StatusData::ParsedJson: {
            if (!payload) return;
            auto parsed = nlohmann::json::parse(*payload, nullptr, false);
            if (parsed.is_discarded()) return;
            data = Data::parsed(std::move(parsed));
            break;
        }
        case StatusData::ChatPayload:
            routeChatPayload(payload ? std::optional<std::string>(*payload) : std::nullopt);
            return;
    }
    events::ANEEvent aneEvent(key->type, std::move(data));
    dispatchEvent(aneEvent);
}

}  // namespace ane::sdk
