#include "ane/sdk/SecretMask.h"

#include "ane/sdk/StatusMessage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace ane::sdk {
namespace {

using nlohmann::json;

// Deeper JSON is masked whole rather than walked: the trace never needs it.
constexpr int kMaxDepth = 32;

constexpr std::array<std::string_view, 8> kSecretMemberParts = {
    "token", "session", "signature", "signed", "receipt", "password", "ticket", "secret"};
constexpr std::array<std::string_view, 2> kSecretMemberNames = {"sign", "sid"};
constexpr std::array<std::string_view, 6> kSecretKeyParts = {
    "login_success", "pay_success", "token", "receipt", "session", "facebook_data"};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return out;
}

template <std::size_t N>
bool containsAny(const std::string& text, const std::array<std::string_view, N>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](std::string_view part) { return text.find(part) != std::string::npos; });
}

void maskMembers(json& node, int depth) {
    if (!node.is_structured()) return;
    if (depth > kMaxDepth) {
        node = SecretMask::MASK;
        return;
    }
    if (node.is_object()) {
        for (auto item : node.items()) {
            if (SecretMask::isSecretMember(item.key())) {
                if (!item.value().is_null()) item.value() = SecretMask::MASK;
            } else {
                maskMembers(item.value(), depth + 1);
            }
        }
        return;
    }
    for (auto& element : node) maskMembers(element, depth + 1);
}

// A message without a separator is all key; JSON inside it is masked like a payload, and a tail
// that does not parse but names a secret member is masked whole.
std::string maskKey(std::string_view key) {
    const std::size_t start = key.find_first_of("{[");
    if (start == std::string_view::npos) return std::string(key);
    const std::string_view tail = key.substr(start);
    json parsed = json::parse(tail, nullptr, false);
    std::string out(key.substr(0, start));
    if (parsed.is_structured()) {
        maskMembers(parsed, 0);
        return out + parsed.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    const std::string folded = lower(tail);
    const bool namesSecret = containsAny(folded, kSecretMemberParts) ||
                             std::any_of(kSecretMemberNames.begin(), kSecretMemberNames.end(),
                                         [&](std::string_view name) { return folded.find(name) != std::string::npos; });
    return namesSecret ? out + std::string(SecretMask::MASK) : std::string(key);
}

}  // namespace

bool SecretMask::isSecretMember(std::string_view name) {
    const std::string folded = lower(name);
    return containsAny(folded, kSecretMemberParts) ||
           std::find(kSecretMemberNames.begin(), kSecretMemberNames.end(), folded) != kSecretMemberNames.end();
}

bool SecretMask::isSecretKey(std::string_view key) { return containsAny(lower(key), kSecretKeyParts); }

std::string SecretMask::value(std::string_view key, std::string_view value) {
    if (value.empty()) return {};
    json parsed = json::parse(value, nullptr, false);
    if (parsed.is_structured()) {
        maskMembers(parsed, 0);
        return parsed.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return isSecretKey(key) ? std::string(MASK) : std::string(value);
}

std::string SecretMask::message(std::string_view text) {
    const std::string_view key = StatusMessage::key(text);
    std::string out = maskKey(key);
    std::string_view rest = text.substr(key.size());
    while (!rest.empty()) {
        rest.remove_prefix(StatusMessage::SEPARATOR.size());
        const std::string_view piece = rest.substr(0, rest.find(StatusMessage::SEPARATOR));
        out += StatusMessage::SEPARATOR;
        out += value(key, piece);
        rest.remove_prefix(piece.size());
    }
    return out;
}

}  // namespace ane::sdk
