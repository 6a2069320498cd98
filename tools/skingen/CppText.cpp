/*
 * Decides whether a text can serve as a C++ name, and turns strings and doubles into C++ literals
 * for generated source. The functions are independent and share no state. The name check comes in
 * two halves: isIdentifier looks at the characters alone and accepts a word such as class, which
 * isKeyword then has to catch.
 */
#include "CppText.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace skingen {

bool isIdentifier(std::string_view text) {
    if (text.empty()) return false;
    const auto head = static_cast<unsigned char>(text.front());
    if (!std::isalpha(head) && head != '_') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        // The character functions take an int that must fit unsigned char, so a negative char from
        // a UTF-8 byte has to be converted first.
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || u == '_';
    });
}

bool isKeyword(std::string_view text) {
    static constexpr std::string_view kKeywords[] = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
        "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
        "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
        "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace",
        "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected",
        "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
        "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
        "volatile", "wchar_t", "while", "xor", "xor_eq", "final", "override", "import", "module"};
    return std::find(std::begin(kKeywords), std::end(kKeywords), text) != std::end(kKeywords);
}

std::string cppLiteral(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escaped[8];
            // An octal escape ends after three digits, so a digit that follows stays separate: a
            // newline before 1 becomes \0121, read as newline and then 1.
            std::snprintf(escaped, sizeof escaped, "\\%03o", u);
            out += escaped;
        } else {
            out += c;  // UTF-8 bytes pass as they are
        }
    }
    return out + "\"";
}

std::string realLiteral(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    std::string out = text;
    // Without a point or an exponent the text would be an integer literal: 55 becomes 55.0, while
    // 0.5 and 1e+20 stay as they are.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

}  // namespace skingen
