#pragma once

#include <string>
#include <string_view>

namespace skingen {

bool isIdentifier(std::string_view text);
bool isKeyword(std::string_view text);
// A C++ string literal holding the text exactly.
std::string cppLiteral(std::string_view text);
// A real as a C++ literal that reads back to the same double.
std::string realLiteral(double value);

}  // namespace skingen
