/*
 * Turns the TOUCHLINE_SOURCE_DIR and TOUCHLINE_BINARY_DIR macros into the path of a named fixture
 * and into the shipped set, which draws on a `resource` folder under both directories.
 */
#pragma once

#include "resources/ResourceFiles.h"

#include <filesystem>
#include <string>

namespace resources_test {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(TOUCHLINE_SOURCE_DIR) / "tests" / "fixtures" / "resources" / name;
}

inline host::resources::ResourceFiles shippedFiles() {
    return host::resources::ResourceFiles::shipped(std::filesystem::path(TOUCHLINE_SOURCE_DIR) / "resource",
                                                   std::filesystem::path(TOUCHLINE_BINARY_DIR) / "resource");
}

}  // namespace resources_test
