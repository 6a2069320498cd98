/*
 * Splits a native status message at its separators; both results are views into the caller's text,
 * which must outlive them.
 */
#include "ane/sdk/StatusMessage.h"

namespace ane::sdk {

std::string_view StatusMessage::key(std::string_view text) { return text.substr(0, text.find(SEPARATOR)); }

std::optional<std::string_view> StatusMessage::payload(std::string_view text) {
    const auto first = text.find(SEPARATOR);
    if (first == std::string_view::npos) return std::nullopt;
    const auto rest = text.substr(first + SEPARATOR.size());
    // "a{|}b{|}c" gives "b"; "a{|}" gives an empty payload, not none.
    return rest.substr(0, rest.find(SEPARATOR));
}

}  // namespace ane::sdk
