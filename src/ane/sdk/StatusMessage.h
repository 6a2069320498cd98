#pragma once

#include <optional>
#include <string_view>

namespace ane::sdk {

// The form of a native status message: "<key>" or "<key>{|}<payload>", where only the text up to
// a second separator is the payload.
class StatusMessage {
public:
    static constexpr std::string_view SEPARATOR = "{|}";

    // The text before the first separator, or the whole text.
    static std::string_view key(std::string_view text);
    // The text between the first separator and the next one (or the end); none without separator.
    static std::optional<std::string_view> payload(std::string_view text);
};

}  // namespace ane::sdk
