#pragma once

#include "resources/CollectionGroupTable.h"
#include "resources/Findings.h"

#include <filesystem>
#include <string_view>

namespace host::resources {

// Reads resource/cfg/pokedexgroup.json: the "bglist" records, then the "playerpos" records in
// ascending id, every group id known and in at most one list.
class CollectionGroupReader {
public:
    // Throws ResourceError on the first violation.
    static CollectionGroupTable read(const std::filesystem::path& path);
    // Every violation goes to findings; the records that could be read are kept.
    static CollectionGroupTable parse(std::string_view text, Findings& findings);

    static constexpr int kBackgroundTypes = 6;
    static constexpr int kMaxGroupId = 42;
};

}  // namespace host::resources
