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

    // The form of `server_ip` and `account_server`, as curl reads it: an https address of a host
    // and maybe a port and a path, ending in "/" (request paths are appended with no separator),
    // without credentials, query or fragment, written as curl would request it.
    static bool isHttpsBase(std::string_view text);
};

}  // namespace host::resources
