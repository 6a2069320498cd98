#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace host::resources {

// text cut at every separator; an empty text gives one empty field.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

// A decimal integer of plain digits, with a leading "-" only where signed; none when the text
// is anything else or does not fit an int.
std::optional<int> decimalField(std::string_view text, bool isSigned = false);

// Decimal integers joined by separator; none when any of them is not one.
std::optional<std::vector<int>> decimalList(std::string_view text, char separator, bool isSigned = false);

}  // namespace host::resources
