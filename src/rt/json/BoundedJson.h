#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace rt::json {

// Deep enough for any payload or table we read; shallow enough that walking or writing a parsed
// value back (both recursive) can never exhaust the stack.
inline constexpr std::size_t kMaxDepth = 64;

// A parse that never throws on bad input: `value` is discarded and `error` says why when the
// text is not JSON, holds a number out of range, or nests deeper than `maxDepth`.
struct Parsed {
    nlohmann::json value = nlohmann::json::value_t::discarded;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// The first byte at which text opens more than maxDepth arrays or objects, or npos. Only
// brackets outside strings count, so it is exact for valid JSON and harmless for the rest.
std::size_t tooDeepAt(std::string_view text, std::size_t maxDepth = kMaxDepth);

Parsed parse(std::string_view text, std::size_t maxDepth = kMaxDepth);

}  // namespace rt::json
