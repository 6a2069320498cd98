#include "ane/sdk/SecretMask.h"

#include "ane/sdk/MessageMasker.h"
#include "ane/sdk/StatusMessage.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ane::sdk {
namespace {

constexpr std::array<std::string_view, 8> kSecretMemberParts = {
    "token", "session", "signature", "signed", "receipt", "password", "ticket", "secret"};
// Too short to look for inside other words: only whole names count.
constexpr std::array<std::string_view, 2> kSecretMemberNames = {"sign", "sid"};
// Keys whose payload is a credential, an order receipt or social log-in data as a whole; a key
// that names a secret member counts too.
constexpr std::array<std::string_view, 3> kSecretKeyParts = {"login", "pay_success", "facebook"};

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

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The first place where name stands in text as a whole word, or npos.
std::size_t findWord(const std::string& text, std::string_view name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool before = at == 0 || !isWordCharacter(text[at - 1]);
        const bool after = end == text.size() || !isWordCharacter(text[end]);
        if (before && after) return at;
    }
    return std::string::npos;
}

}  // namespace

bool SecretMask::isSecretMember(std::string_view name) {
    const std::string folded = lower(name);
    return containsAny(folded, kSecretMemberParts) ||
           std::find(kSecretMemberNames.begin(), kSecretMemberNames.end(), folded) != kSecretMemberNames.end();
}

bool SecretMask::isSecretKey(std::string_view key) {
    const std::string folded = lower(key);
    return containsAny(folded, kSecretKeyParts) || containsAny(folded, kSecretMemberParts);
}

std::size_t SecretMask::secretNameEnd(std::string_view text) {
    const std::string folded = lower(text);
    std::size_t start = std::string::npos;
    std::size_t end = std::string::npos;
    const auto earliest = [&](std::size_t at, std::string_view name) {
        if (at < start) {
            start = at;
            end = at + name.size();
        }
    };
    for (const auto part : kSecretMemberParts) earliest(folded.find(part), part);
    for (const auto name : kSecretMemberNames) earliest(findWord(folded, name), name);
    return end;
}

std::string SecretMask::message(std::string_view text) {
    MessageMasker masker(text);
    const std::string_view key = StatusMessage::key(text);
    std::string out = masker.key(key);
    std::string_view rest = text.substr(key.size());
    while (!rest.empty()) {
        rest.remove_prefix(StatusMessage::SEPARATOR.size());
        const std::string_view piece = rest.substr(0, rest.find(StatusMessage::SEPARATOR));
        out += StatusMessage::SEPARATOR;
        out += masker.piece(piece);
        rest.remove_prefix(piece.size());
    }
    return out;
}

std::string SecretMask::key(std::string_view key) { return MessageMasker(key).key(key); }

std::string SecretMask::value(std::string_view key, std::string_view value) {
    const std::string text = std::string(key) + std::string(StatusMessage::SEPARATOR) + std::string(value);
    MessageMasker masker(text);
    masker.key(key);  // a secret named in the key runs on into the value
    return masker.piece(value);
}

}  // namespace ane::sdk
