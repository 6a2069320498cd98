#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace host::resources {

// How much of a value a finding quotes: enough to recognise it, never a whole file.
inline constexpr std::size_t kEchoBytes = 64;

// text in double quotes, cut after kEchoBytes (on a character boundary) with its full length.
std::string echo(std::string_view text);

// value as JSON, cut the same way. Values come from the bounded parser, so writing them out
// cannot recurse deeper than its nesting bound.
std::string echoJson(const nlohmann::json& value);

}  // namespace host::resources
