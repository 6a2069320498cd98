#pragma once

#include "resources/Violation.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host::resources {

// What a check of the five shipped files found.
struct CheckReport {
    std::vector<Violation> violations;
    std::size_t versionRows = 0;
    std::size_t bannedWords = 0;
    std::size_t panels = 0;
    std::size_t collectionGroups = 0;

    bool passed() const { return violations.empty(); }
    // One line for a passing check.
    std::string summary() const;
};

}  // namespace host::resources
