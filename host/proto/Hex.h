#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::proto {

// Bytes as lower-case hex digits without separators, and back.
std::string toHex(std::string_view bytes);
// Throws std::invalid_argument on an odd count or a non-hex digit.
std::string fromHex(std::string_view hex);

}  // namespace host::proto
