#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace ane::sdk {

// Masks the parts of one status message for the trace, key first, then each payload piece in
// order (SecretMask holds the rules). Once a text that is not JSON has been cut at a secret
// name, or masked whole as too deep to read, every later part of the message is masked whole:
// the secret may run on past a separator.
class MessageMasker {
public:
    // The whole message decides whether all its values are secret.
    explicit MessageMasker(std::string_view text);

    std::string key(std::string_view key);
    std::string piece(std::string_view piece);

private:
    // One text (a piece, the tail of a key or a text member) read with at most depth levels.
    std::string text(std::string_view text, std::size_t depth, bool& cut) const;
    // A parsed container, and one value in it, with `depth` levels left below it.
    void walk(nlohmann::json& node, std::size_t depth) const;
    void maskValue(nlohmann::json& value, std::size_t depth) const;

    bool everyValue_;
    bool cut_ = false;
};

}  // namespace ane::sdk
