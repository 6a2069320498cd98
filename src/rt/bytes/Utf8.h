#pragma once

#include <string>
#include <string_view>

namespace rt::bytes {

// True when text is well-formed UTF-8 (no overlongs, surrogates or code points past U+10FFFF).
bool isValidUtf8(std::string_view text);

// text with every ill-formed sequence replaced by U+FFFD, for values arriving from outside.
std::string sanitizeUtf8(std::string_view text);

}  // namespace rt::bytes
