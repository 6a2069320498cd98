#include "ane/sdk/SDKExtension.h"
#include "rt/trace/Trace.h"

// The two hand-offs of the status handler. The base-callback translator and the chat
// sub-interface replace these bodies when they arrive.

namespace ane::sdk {

void SDKExtension::routeBaseMessage(const std::string&) {
    trace().write("no base-callback translator: base message dropped");
}

void SDKExtension::routeChatPayload(const std::optional<std::string>&) {
    trace().write("no chat receiver: chat message dropped");
}

}  // namespace ane::sdk
