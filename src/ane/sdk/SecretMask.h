#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ane::sdk {

// Makes status messages fit for the trace: keys, separators and the shape of JSON payloads stay,
// secret values (login tokens, session ids, receipts, signatures, push tokens) become "***".
// It fails closed: what it cannot read is masked rather than shown. The rules and their limits
// are in docs/secrets.md.
class SecretMask {
public:
    static constexpr std::string_view MASK = "***";
    // A text that opens more brackets than this at once, JSON or not, is masked whole.
    static constexpr std::size_t MAX_DEPTH = 32;

    // A whole message "<key>{|}<payload>...": the key and every payload piece masked.
    static std::string message(std::string_view text);
    // The key of a message (the text before its first separator), masked as message() masks it.
    static std::string key(std::string_view key);
    // The first payload piece of a message with that key, masked as message() masks it.
    static std::string value(std::string_view key, std::string_view value);

    // Whether a JSON member of that name holds a secret.
    static bool isSecretMember(std::string_view name);
    // Whether every value of a message with that key is a secret (log-in, pay success, push token...).
    static bool isSecretKey(std::string_view key);
    // Where free text first names a secret member: the end of that name, or npos.
    static std::size_t secretNameEnd(std::string_view text);
};

}  // namespace ane::sdk
