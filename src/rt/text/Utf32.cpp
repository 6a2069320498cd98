/*
 * Converts between UTF-8 and UTF-32, one element per code point. Decoding checks the whole input
 * first and repairs it if needed, so the loop after that can take lengths from the lead bytes and
 * read the bytes that follow without bounds checks. Encoding goes character by character through
 * appendUtf8, which replaces what UTF-8 cannot carry.
 */
#include "rt/text/Utf32.h"

#include "rt/bytes/Utf8.h"

namespace rt::text {

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    assignUtf32(out, utf8);
    return out;
}

void assignUtf32(std::u32string& out, std::string_view utf8) {
    // Well-formed text, the usual case, is decoded where it lies.
    std::string sanitized;
    if (!bytes::isValidUtf8(utf8)) sanitized = bytes::sanitizeUtf8(utf8);
    // `sanitized` stays empty when the input is valid, and the view then refers to the caller's
    // bytes.
    const std::string_view clean = sanitized.empty() ? utf8 : std::string_view(sanitized);
    out.clear();
    // The byte count is an upper bound for the code points, so the loop never reallocates.
    out.reserve(clean.size());
    for (std::size_t i = 0; i < clean.size();) {
        const auto lead = static_cast<unsigned char>(clean[i]);
        // The lead byte gives the length and the top bits; each further byte adds six. For C3 A9
        // the length is 2, the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(clean[i + k]) & 0x3Fu);
        out.push_back(c);
        i += length;
    }
}

void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form of their own.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    const auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(static_cast<unsigned char>(byte))); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    // One byte per character is exact for ASCII; other text makes the string grow.
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

}  // namespace rt::text
