#pragma once

#include "resources/Findings.h"
#include "resources/VersionRow.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace host::resources {

// Reads resource/cfg/version.json: a byte-order mark, then one array of rows with the members
// "name", "dsc" and "version", in that order, all strings.
class VersionTableReader {
public:
    // Throws ResourceError on the first violation.
    static std::vector<VersionRow> read(const std::filesystem::path& path);
    // Every violation goes to findings; the rows that could be read are kept.
    static std::vector<VersionRow> parse(std::string_view text, Findings& findings);

    // A set key: upper-case words joined by "_", the last of which may be "Version".
    static bool isKey(std::string_view name);
    // One of the three label forms: "202412241101", "2019103018" or "2019-8-3-18-13".
    static bool isLabel(std::string_view version);
};

}  // namespace host::resources
