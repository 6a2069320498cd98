#include "ane/chat/ChatAPI.h"
#include "ane/events/KeshBaseANEEvent.h"
#include "ane/sdk/SDKExtension.h"

// The two hand-offs of the status handler: base messages to their translator, chat payloads to
// the chat sub-interface.

namespace ane::sdk {

void SDKExtension::routeBaseMessage(const std::string& message) {
    events::KeshBaseANEEvent::hanlderMessage(message, *this, trace());
}

void SDKExtension::routeChatPayload(const std::optional<std::string>& payload) {
    if (chatAPI) chatAPI->onReceiveData(payload);
}

}  // namespace ane::sdk
