/*
 * Reads a colour in base 16 after a "0x" prefix and in base 10 otherwise, accepting it only if
 * every digit was used.
 */
#include "com/ui/component/ColorText.h"

#include <charconv>

namespace com::ui::component {

std::optional<std::uint32_t> readColorText(std::string_view text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // "12px" stops before the end and "4294967296" overflows 32 bits; both give nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace com::ui::component
