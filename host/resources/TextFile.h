#pragma once

#include "resources/Findings.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host::resources {

// Far above any shipped file (the banned-word list, the largest, is about 127 KB), low enough
// that a wrong path cannot make a reader hold gigabytes.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// The whole file as bytes; none (and a line-0 violation) when it is missing, cannot be read to
// its end, or is larger than kMaxFileBytes.
std::optional<std::string> loadText(const std::filesystem::path& path, Findings& findings);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// text without its leading byte-order marks. A missing mark is reported where one is required,
// a mark where none may stand, and a second mark always: parsers skip one mark unseen, so a
// doubled one would pass for a single one.
std::string_view takeByteOrderMark(std::string_view text, bool required, Findings& findings);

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
