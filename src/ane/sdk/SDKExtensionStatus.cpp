#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/SecretMask.h"
#include "ane/sdk/StatusKeys.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/json/BoundedJson.h"
#include "rt/native/StatusEvent.h"
#include "rt/trace/Trace.h"

namespace ane::sdk {

void SDKExtension::sdkExtStatusHandler(const rt::native::StatusEvent& event) {
    const std::string& text = event.level();  // the message rides in the level; the code is not read
    trace().write("收到底层消息:" + SecretMask::message(text));
    if (isBaseMessage(text)) {
        trace().write("进入到底层base分发处理");
        routeBaseMessage(text);
        return;
    }
    trace().write("走原始逻辑处理分发处理");
    const StatusKey* key = firstStatusKeyIn(text);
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
            auto parsed = rt::json::parse(*payload);
            if (!parsed) return;  // not JSON, or nested too deep to hand on
            data = Data::parsed(std::move(parsed.value));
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
