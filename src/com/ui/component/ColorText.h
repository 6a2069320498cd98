#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace com::ui::component {

// A colour written as "0x" and hexadecimal digits or as decimal digits; nothing otherwise.
std::optional<std::uint32_t> readColorText(std::string_view text);

}  // namespace com::ui::component
