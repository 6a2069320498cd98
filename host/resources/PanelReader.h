#pragma once

#include "resources/Findings.h"
#include "resources/Panel.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace host::resources {

// Reads resource/panel.xml: `panel` entries of up to eight leaf elements in their fixed order,
// `name` and `openLevel` in every one.
class PanelReader {
public:
    // Throws ResourceError on the first violation.
    static std::vector<Panel> read(const std::filesystem::path& path);
    // Every violation goes to findings; entries are kept with what could be read.
    static std::vector<Panel> parse(std::string_view text, Findings& findings);
};

}  // namespace host::resources
