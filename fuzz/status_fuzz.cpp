// One status message of arbitrary bytes through a fresh bridge: it must turn into at most one
// ANEEvent, and no secret value it carries under a masked JSON member may reach a trace line.
#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/Runtime.h"
#include "rt/bytes/Utf8.h"
#include "sim/BridgeEventTap.h"
#include "sim/ChannelSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;
using ane::sdk::StatusMessage;

// Members whose values are credentials; any of these the masker misses is a leak.
constexpr std::array<std::string_view, 9> kSecretMembers = {
    "token", "access_token", "pushtoken", "sessionid", "session_id", "signature", "signeddata", "receipt", "password"};

bool isSecretMember(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::find(kSecretMembers.begin(), kSecretMembers.end(), folded) != kSecretMembers.end();
}

// Only values long enough to be a credential, and made of token characters: such a value can
// only show in a rendered JSON line as part of one JSON token, never across a delimiter.
bool isCheckable(const std::string& value) {
    return value.size() >= 8 && std::all_of(value.begin(), value.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '+' ||
                      c == '/' || c == '=';
           });
}

// What one message lets the trace show (keys, names, plain values, free text) and the secret
// values it carries.
struct Exposure {
    std::vector<std::string> shown;
    std::vector<std::string> secrets;

    void collectSecrets(const json& node) {
        if (node.is_string()) {
            if (isCheckable(node.get_ref<const std::string&>())) secrets.push_back(node.get<std::string>());
        } else if (node.is_structured()) {
            for (const auto& element : node) collectSecrets(element);
        }
    }

    void collect(const json& node) {
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                shown.push_back(item.key());
                shown.push_back(json(item.key()).dump());
                if (isSecretMember(item.key())) {
                    collectSecrets(item.value());
                } else {
                    collect(item.value());
                }
            }
        } else if (node.is_array()) {
            for (const auto& element : node) collect(element);
        } else {
            if (node.is_string()) shown.push_back(node.get<std::string>());
            shown.push_back(node.dump());
        }
    }

    explicit Exposure(std::string_view text) {
        const std::string_view key = StatusMessage::key(text);
        shown.emplace_back(key);
        std::string_view rest = text.substr(key.size());
        while (!rest.empty()) {
            rest.remove_prefix(StatusMessage::SEPARATOR.size());
            const std::string_view piece = rest.substr(0, rest.find(StatusMessage::SEPARATOR));
            rest.remove_prefix(piece.size());
            const json parsed = json::parse(piece, nullptr, false);
            if (parsed.is_structured()) {
                collect(parsed);
            } else {
                shown.emplace_back(piece);
            }
        }
    }

    bool isShown(const std::string& secret) const {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string& text) { return text.find(secret) != std::string::npos; });
    }
};

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The native side makes the level well-formed UTF-8; the bridge hears this text.
    const std::string message = rt::bytes::sanitizeUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    auto runtime = rt::Runtime::manual();
    auto sdk = host::sim::ChannelSdk::install(runtime->natives());
    int events = 0;
    std::size_t tracedBefore = 0;
    {
        ane::sdk::SDKExtension bridge(*runtime);
        host::sim::BridgeEventTap tap(bridge, sdk->context(), [&events](const ane::events::ANEEvent& event) {
            ++events;
            (void)host::sim::BridgeEventTap::line(event);  // every event must render
        });
        tap.hear(StatusMessage::key(message));  // a base key passed through as its own type
        tracedBefore = runtime->trace().lines().size();
        sdk->post(message);
        runtime->loop().runDue();
    }

    if (events > 1) fail("more than one ANEEvent", std::to_string(events));
    const Exposure exposure(message);
    const auto& lines = runtime->trace().lines();
    for (const auto& secret : exposure.secrets) {
        if (exposure.isShown(secret)) continue;
        for (std::size_t i = tracedBefore; i < lines.size(); ++i) {
            if (lines[i].find(secret) != std::string::npos) fail("secret in trace", lines[i]);
        }
    }
    return 0;
}
