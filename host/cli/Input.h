#pragma once

#include "cli/Output.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace host::cli {

// The most a command reads from one file or from standard input: far beyond any launcher
// message or its JSON, and small enough to hold in memory.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// Reads the whole of in, in chunks, so that memory never grows past limit and a chunk. Answers
// nothing, after printing on err why, when the input is larger than limit or cannot be read;
// `name` says what in is ("standard input", "\"<path>\"").
std::optional<std::string> readAll(std::istream& in, const std::string& name, Output& output,
                                   std::size_t limit = kMaxInputBytes);

// The argument's file, or standard input (output.in) when it is "-"; as readAll.
std::optional<std::string> readArgument(const std::string& path, Output& output, std::size_t limit = kMaxInputBytes);

}  // namespace host::cli
