#pragma once

#include <cstddef>
#include <string>

namespace host::resources {

// One row of resource/cfg/version.json. The label stays text: twelve-digit labels do not fit
// 32 bits, and the dash form is no number at all.
struct VersionRow {
    std::string name;
    std::string dsc;
    std::string version;
    std::size_t line = 0;  // where the row starts in the file
};

}  // namespace host::resources
