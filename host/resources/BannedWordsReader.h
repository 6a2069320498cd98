#pragma once

#include "resources/Findings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host::resources {

// Reads resource/dirtyWords/dirtyWords.txt: UTF-8, one entry per line, lines ended by LF or
// CRLF, no blank lines and no blanks around an entry.
class BannedWordsReader {
public:
    // Throws ResourceError on the first violation.
    static std::vector<std::string> read(const std::filesystem::path& path);
    // Every violation goes to findings; the well-formed entries are kept.
    static std::vector<std::string> parse(std::string_view text, Findings& findings);
};

}  // namespace host::resources
