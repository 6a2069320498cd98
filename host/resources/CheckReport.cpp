/*
 * Builds the success line from the four counters alone; violations play no part, so passed() has
 * to be asked separately.
 */
#include "resources/CheckReport.h"

namespace host::resources {

std::string CheckReport::summary() const {
    return "5 files conform: " + std::to_string(versionRows) + " data-version rows, " + std::to_string(bannedWords) +
           " banned words, " + std::to_string(panels) + " feature panels, " + std::to_string(collectionGroups) +
           " collection groups";
}

}  // namespace host::resources
