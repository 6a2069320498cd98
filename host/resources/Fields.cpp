/*
 * Cuts text at a separator and converts the pieces strictly, so one bad field makes the whole list
 * none. The pieces are views into the caller's text, which must outlive them.
 */
#include "resources/Fields.h"

#include <charconv>

namespace host::resources {

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator, start)) {
        fields.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    // What follows the last separator is a field too, so "a|b|" gives "a", "b" and an empty one.
    fields.push_back(text.substr(start));
    return fields;
}

std::optional<int> decimalField(std::string_view text, bool isSigned) {
    const std::string_view digits = isSigned && text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    // from_chars reads the "-" itself and catches overflow: with a 32-bit int "2147483648" is all
    // digits yet gives none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> decimalList(std::string_view text, char separator, bool isSigned) {
    std::vector<int> values;
    for (const auto field : splitFields(text, separator)) {
        const auto value = decimalField(field, isSigned);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace host::resources
