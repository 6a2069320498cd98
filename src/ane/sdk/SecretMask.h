#pragma once

#include <string>
#include <string_view>

namespace ane::sdk {

// Makes status messages fit for the trace: keys, separators and the shape of JSON payloads stay,
// secret values (login tokens, session ids, receipts, signatures, push tokens) become "***".
// What counts as secret is listed in docs/secrets.md.
class SecretMask {
public:
    static constexpr std::string_view MASK = "***";

    // A whole message "<key>{|}<payload>...": every payload piece masked as value(key, piece).
    static std::string message(std::string_view text);
    // One value of a message with the given key: a JSON object or array has its secret members
    // masked; any other value is masked whole when the key names a secret-bearing message.
    static std::string value(std::string_view key, std::string_view value);

    // Whether a JSON member of that name holds a secret.
    static bool isSecretMember(std::string_view name);
    // Whether a message of that key carries a secret as its free-text payload.
    static bool isSecretKey(std::string_view key);
};

}  // namespace ane::sdk
