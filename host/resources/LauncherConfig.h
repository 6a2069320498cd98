#pragma once

#include <string>

namespace host::resources {

// plk_config.xml, one member per element, named as the elements are (`channe_info` included).
struct LauncherConfig {
    std::string server_ip;       // https base address ending in "/"; request paths are appended to it
    std::string account_server;  // https base address ending in "/"
    std::string server_id;       // three upper-case letters
    std::string channel_id;      // app store of the build
    std::string displayVersion;  // three numbers joined by "."
    std::string channe_info;     // two upper-case letters
    std::string readLangType;
    std::string lang;
    std::string versionName;
};

}  // namespace host::resources
