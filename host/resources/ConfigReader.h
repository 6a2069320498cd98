#pragma once

#include "resources/Findings.h"
#include "resources/LauncherConfig.h"

#include <filesystem>
#include <string_view>

namespace host::resources {

// Reads plk_config.xml: the nine elements of `config`, in their order, each once, each of its form.
class ConfigReader {
public:
    // Throws ResourceError on the first violation.
    static LauncherConfig read(const std::filesystem::path& path);
    // Every violation goes to findings; the members that could be read are filled.
    static LauncherConfig parse(std::string_view text, Findings& findings);
};

}  // namespace host::resources
