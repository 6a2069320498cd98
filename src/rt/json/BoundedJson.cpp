/*
 * Measures the nesting of JSON text in one pass without recursion, and hands it to nlohmann::json
 * only if it is shallow enough. Both kinds of failure come back in Parsed instead of as a JSON
 * exception.
 */
#include "rt/json/BoundedJson.h"

namespace rt::json {

std::size_t tooDeepAt(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" returns index 2, which parse() reports as byte 3.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored, as the unsigned count would wrap.
            --depth;
        }
    }
    return std::string_view::npos;
}

Parsed parse(std::string_view text, std::size_t maxDepth) {
    Parsed parsed;
    if (const std::size_t at = tooDeepAt(text, maxDepth); at != std::string_view::npos) {
        parsed.error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels at byte " +
                       std::to_string(at + 1);
        return parsed;
    }
    try {
        parsed.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // parse_error for bad syntax, out_of_range for a number such as 1e999.
        parsed.value = nlohmann::json::value_t::discarded;
        parsed.error = error.what();
    }
    return parsed;
}

}  // namespace rt::json
