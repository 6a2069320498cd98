// One status message of arbitrary bytes through a fresh bridge: it must turn into at most one
// ANEEvent, nothing may raise, and no secret value it carries anywhere (in its key, in any
// payload piece, in JSON inside a text member, after a secret name in text that is no JSON, or
// any value under a key that carries secrets) may reach a trace line.
#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/Runtime.h"
#include "rt/bytes/Utf8.h"
#include "rt/json/BoundedJson.h"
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

// The harness's own view of what is secret, narrower than the masker's lists: anything these
// mark and a trace line shows is a leak.
constexpr std::array<std::string_view, 6> kSecretNames = {"token",  "session", "signature",
                                                          "signed", "receipt", "password"};
constexpr std::array<std::string_view, 3> kSecretKeys = {"login_success", "pay_success", "token"};

std::string lower(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return folded;
}

template <std::size_t N>
bool names(std::string_view text, const std::array<std::string_view, N>& words) {
    const std::string folded = lower(text);
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return folded.find(word) != std::string::npos; });
}

// The end of the first secret name in text, or npos.
std::size_t secretNameEnd(std::string_view text) {
    const std::string folded = lower(text);
    std::size_t start = std::string::npos, end = std::string::npos;
    for (const auto word : kSecretNames) {
        const std::size_t at = folded.find(word);
        if (at < start) start = at, end = at + word.size();
    }
    return end;
}

bool isTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '+' || c == '/' ||
           c == '=';
}

bool opensJson(std::string_view text) {
    const auto at = text.find_first_not_of(" \t\r\n");
    return at != std::string_view::npos && (text[at] == '{' || text[at] == '[');
}

// What one message lets the trace show (names, plain values, free text) and the secret values it
// carries. Only runs of token characters long enough to be a credential are checked: such a run
// can only show in a trace line inside one token, never across a delimiter.
struct Exposure {
    std::vector<std::string> shown;
    std::vector<std::string> secrets;
    bool everyValue = false;
    bool cut = false;
    std::string_view keyName;  // while the key's tail is read: the trace shows it right after this

    void claim(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (!isTokenCharacter(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && isTokenCharacter(text[end])) ++end;
            if (end - i >= 8) secrets.emplace_back(text.substr(i, end - i));
            i = end;
        }
    }

    // A member name shows as read and as the trace writes it: an escape such as \r reads like
    // letters of the name.
    void showName(const std::string& name) {
        shown.push_back(name);
        shown.push_back(json(name).dump(-1, ' ', false, json::error_handler_t::replace));
    }

    void claimAll(const json& node) {
        if (node.is_string()) {
            claim(node.get_ref<const std::string&>());
        } else if (node.is_number()) {
            claim(node.dump());
        } else if (node.is_structured()) {
            for (const auto& item : node.items()) {
                if (node.is_object()) showName(item.key());
                claimAll(item.value());
            }
        }
    }

    // A text that is no JSON object or array. Inside a parsed value nothing runs on past it.
    void readText(std::string_view text, bool runsOn) {
        if (everyValue) {
            claim(text);
            return;
        }
        const std::size_t nameEnd = secretNameEnd(text);
        const std::string_view before = runsOn ? keyName : std::string_view();
        shown.push_back(std::string(before) + std::string(text.substr(0, nameEnd)));
        if (nameEnd == std::string_view::npos) return;
        claim(text.substr(nameEnd));
        if (runsOn) cut = true;
    }

    void read(const json& node, std::size_t depth) {
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                showName(item.key());
                if (names(item.key(), kSecretNames)) {
                    claimAll(item.value());
                } else {
                    readValue(item.value(), depth - 1);
                }
            }
        } else {
            for (const auto& element : node) readValue(element, depth - 1);
        }
    }

    void readValue(const json& value, std::size_t depth) {
        if (value.is_structured()) {
            read(value, depth);
        } else if (everyValue && (value.is_string() || value.is_number())) {
            claimAll(value);
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (!readJson(text, depth)) readText(text, false);
        } else {
            shown.push_back(value.dump());
        }
    }

    // Reads text that is a JSON object or array; every value in it is secret when claimed.
    bool readJson(std::string_view text, std::size_t depth, bool claimed = false) {
        if (!opensJson(text)) return false;
        const auto parsed = rt::json::parse(text, depth);
        if (!parsed || !parsed.value.is_structured()) return false;
        if (claimed) {
            claimAll(parsed.value);
        } else {
            read(parsed.value, depth);
        }
        return true;
    }

    // A part of the message: the tail of its key or one payload piece. Once a secret may have
    // run on, only member names may show.
    void readPart(std::string_view text) {
        if (cut) {
            if (!readJson(text, rt::json::kMaxDepth, true)) claim(text);
        } else if (!readJson(text, rt::json::kMaxDepth)) {
            readText(text, true);
        }
    }

    explicit Exposure(std::string_view text) {
        const std::string_view key = StatusMessage::key(text);
        const auto isNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        std::size_t nameEnd = 0;
        while (nameEnd < key.size() && isNameCharacter(key[nameEnd])) ++nameEnd;
        const std::string_view name = key.substr(0, nameEnd);
        everyValue = names(name, kSecretKeys);
        shown.emplace_back(name);
        keyName = name;
        readPart(key.substr(nameEnd));
        keyName = {};
        std::string_view rest = text.substr(key.size());
        while (!rest.empty()) {
            rest.remove_prefix(StatusMessage::SEPARATOR.size());
            const std::string_view piece = rest.substr(0, rest.find(StatusMessage::SEPARATOR));
            rest.remove_prefix(piece.size());
            readPart(piece);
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
    const auto& lines = runtime->trace().lines();
    for (std::size_t i = tracedBefore; i < lines.size(); ++i) {
        if (lines[i].starts_with("Uncaught error")) fail("raised", lines[i]);
    }
    const Exposure exposure(message);
    for (const auto& secret : exposure.secrets) {
        if (exposure.isShown(secret)) continue;
        for (std::size_t i = tracedBefore; i < lines.size(); ++i) {
            if (lines[i].find(secret) != std::string::npos) {
                fail("secret in trace", secret + " in " + lines[i]);
            }
        }
    }
    return 0;
}
