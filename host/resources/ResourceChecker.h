#pragma once

#include "resources/CheckReport.h"
#include "resources/ResourceFiles.h"

#include <string_view>
#include <vector>

namespace host::resources {

// The release gate for the shipped files: every violation of each file's format, then what a
// shipped table must hold beyond its format (the data-version keys in their order, all six
// backgrounds and groups 1 to 42, a banned-word list that is not empty).
class ResourceChecker {
public:
    static CheckReport check(const ResourceFiles& files);

    // The data-version keys in file order; row 58 holds the remote skin libraries.
    static const std::vector<std::string_view>& versionKeys();
    static constexpr std::size_t kRemoteSkinRow = 58;
};

}  // namespace host::resources
