/*
 * Both lookups are linear searches. backgroundOf() gives the lowest type whose list holds the
 * group, and group() gives a pointer into groups, valid until that vector changes, or null.
 */
#include "resources/CollectionGroupTable.h"

#include <algorithm>

namespace host::resources {

std::optional<int> CollectionGroupTable::backgroundOf(int groupId) const {
    for (const auto& [type, list] : backgrounds) {
        if (std::find(list.begin(), list.end(), groupId) != list.end()) {
            return type;
        }
    }
    return std::nullopt;
}

const CollectionGroupTable::Group* CollectionGroupTable::group(int id) const {
    const auto found = std::find_if(groups.begin(), groups.end(), [id](const Group& g) { return g.id == id; });
    return found == groups.end() ? nullptr : &*found;
}

}  // namespace host::resources
