// Arbitrary bytes as the JSON payload of a base log-in, a base pay success or a received chat
// message: the first byte picks the path ("0" log-in, "1" pay success, "2" chat), the rest
// follows the key and separator. Nothing may raise, at most one event may come of it, and its
// data must render as JSON that reads back.
#include "ane/chat/ChatAPI.h"
#include "ane/chat/ChatVO.h"
#include "ane/events/ANEEvent.h"
#include "ane/events/KeshBaseANEEvent.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/Runtime.h"
#include "rt/events/EventDispatcher.h"
#include "sim/ChannelSdk.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

using ane::events::ANEEvent;
using ane::events::KeshBaseANEEvent;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

struct Heard {
    int events = 0;

    void check(const rt::events::Event& event, std::string_view expected) {
        ++events;
        const auto* ane = dynamic_cast<const ANEEvent*>(&event);
        if (!ane) fail("not an ANEEvent", std::string(event.type()));
        if (ane->type() != expected) fail("unexpected type", std::string(ane->type()));
        const std::string rendered = ane->data.toJson().dump();
        if (nlohmann::json::parse(rendered, nullptr, false).is_discarded()) fail("data is no JSON", rendered);
        // A translated log-in always says which session the game may use, if any.
        if (expected == ANEEvent::LOGIN_SUCCESS && !ane->data.value.contains("sessionID"))
            fail("log-in without sessionID", rendered);
        if (expected == ANEEvent::CHAT_EVENT && !ane->data.objectAs<ane::chat::ChatVO>())
            fail("chat event without ChatVO", rendered);
    }
};

void base(std::string_view key, std::string_view expected, const std::string& payload) {
    auto runtime = rt::Runtime::manual();
    rt::events::EventDispatcher dispatcher;
    Heard heard;
    dispatcher.addEventListener(expected, [&](rt::events::Event& event) { heard.check(event, expected); });
    const std::string message = std::string(key) + std::string(ane::sdk::StatusMessage::SEPARATOR) + payload;
    KeshBaseANEEvent::hanlderMessage(message, dispatcher, runtime->trace());
    if (heard.events > 1) fail("more than one event", message);
}

void chat(const std::string& payload) {
    auto runtime = rt::Runtime::manual();
    host::sim::ChannelSdk::install(runtime->natives());
    const auto context = runtime->natives().createContext(host::sim::ChannelSdk::ID, "");
    if (!context) fail("no context", "");
    Heard heard;
    context->addEventListener(ANEEvent::CHAT_EVENT,
                              [&](rt::events::Event& event) { heard.check(event, ANEEvent::CHAT_EVENT); });
    ane::chat::ChatAPI api(context);
    api.onReceiveData(payload);
    if (heard.events > 1) fail("more than one event", payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                base(KeshBaseANEEvent::CALLBACK_SDK_LOGIN_SUCCESS, ANEEvent::LOGIN_SUCCESS, payload);
                break;
            case 1:
                base(KeshBaseANEEvent::CALLBACK_SDK_PAY_SUCCESS, ANEEvent::PAY_SUCCESS, payload);
                break;
            default:
                chat(payload);
                break;
        }
    } catch (const std::exception& error) {
        fail("raised", error.what());
    }
    return 0;
}
