#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host::resources {

// The build's check of the plk_config.xml it wrote from its template: the configuration reader's
// violations, each led by the build setting that fills the offending line ("build setting
// TOUCHLINE_SERVER_IP: <file>:<line>: ..."), so the build and the host hold every setting to one
// rule. Empty when the file conforms. Settings are escaped for XML when written, so lines of the
// two files match.
std::vector<std::string> checkGeneratedConfig(const std::filesystem::path& generated,
                                              const std::filesystem::path& configTemplate);

}  // namespace host::resources
