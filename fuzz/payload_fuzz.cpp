// Arbitrary bytes as the JSON payload of a base log-in, a base pay success or a received chat
// message: the first byte picks the path ("0" log-in, "1" pay success, "2" chat), the rest
// follows the key and separator. Nothing may raise, at most one event may come of it, its data
// must render as JSON that reads back, and since both base keys carry secrets, no value of the
// payload may reach the translator's trace lines.
#include "ane/chat/ChatAPI.h"
#include "ane/chat/ChatVO.h"
#include "ane/events/ANEEvent.h"
#include "ane/events/KeshBaseANEEvent.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/Runtime.h"
#include "rt/events/EventDispatcher.h"
#include "rt/json/BoundedJson.h"
#include "rt/trace/Trace.h"
#include "sim/ChannelSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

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

bool isTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '+' || c == '/' ||
           c == '=';
}

void collectNames(const nlohmann::json& node, std::vector<std::string>& names) {
    if (!node.is_structured()) return;
    for (const auto& item : node.items()) {
        if (node.is_object()) {
            names.push_back(item.key());
            // As the trace writes it: an escape such as \r reads like letters of the name.
            names.push_back(nlohmann::json(item.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        collectNames(item.value(), names);
    }
}

// Every run of token characters long enough to be a credential is a secret here; only the key
// and the member names of the value (the payload up to a separator) may show, and a run that is
// also one of those is not checked.
void checkTrace(const rt::trace::Trace& trace, std::string_view key, const std::string& payload) {
    std::vector<std::string> shown{std::string(key)};
    const std::string_view value =
        std::string_view(payload).substr(0, payload.find(ane::sdk::StatusMessage::SEPARATOR));
    if (const auto parsed = rt::json::parse(value)) collectNames(parsed.value, shown);
    for (std::size_t i = 0; i < payload.size();) {
        std::size_t end = i;
        while (end < payload.size() && isTokenCharacter(payload[end])) ++end;
        if (end - i >= 8) {
            const std::string secret = payload.substr(i, end - i);
            const bool isShown = std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
                return text.find(secret) != std::string::npos;
            });
            for (const auto& line : trace.lines()) {
                if (!isShown && line.find(secret) != std::string::npos) {
                    fail("secret in trace", secret + " in " + line);
                }
            }
        }
        i = end == i ? i + 1 : end;
    }
}

void base(std::string_view key, std::string_view expected, const std::string& payload) {
    auto runtime = rt::Runtime::manual();
    rt::events::EventDispatcher dispatcher;
    Heard heard;
    dispatcher.addEventListener(expected, [&](rt::events::Event& event) { heard.check(event, expected); });
    const std::string message = std::string(key) + std::string(ane::sdk::StatusMessage::SEPARATOR) + payload;
    KeshBaseANEEvent::hanlderMessage(message, dispatcher, runtime->trace());
    if (heard.events > 1) fail("more than one event", message);
    checkTrace(runtime->trace(), key, payload);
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
