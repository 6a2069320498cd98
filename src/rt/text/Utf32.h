#pragma once

#include <string>
#include <string_view>

namespace rt::text {

// Text fields index characters by code point; ill-formed UTF-8 becomes U+FFFD, and so does a
// surrogate or a value past U+10FFFF on the way out, so what is written is always well-formed.
std::u32string toUtf32(std::string_view utf8);
// The same into `out`, keeping its storage.
void assignUtf32(std::u32string& out, std::string_view utf8);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace rt::text
