#pragma once

#include "resources/Findings.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host::resources {

// The whole file as bytes; none (and a line-0 violation) when it cannot be read.
std::optional<std::string> loadText(const std::filesystem::path& path, Findings& findings);

// The 1-based line on which the byte at offset stands.
std::size_t lineAt(std::string_view text, std::size_t offset);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads path with Reader::parse and throws the first violation, if any.
template <class Reader>
auto readWith(const std::filesystem::path& path) {
    Findings findings(path.string());
    const auto text = loadText(path, findings);
    findings.throwIfAny();
    auto value = Reader::parse(*text, findings);
    findings.throwIfAny();
    return value;
}

}  // namespace host::resources
