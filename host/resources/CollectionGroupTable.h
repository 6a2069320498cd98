#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host::resources {

// resource/cfg/pokedexgroup.json: the background lists and the groups with their players.
struct CollectionGroupTable {
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    // A player id and its points; most entries hold two, a few one or three.
    struct Entry {
        int playerId = 0;
        std::vector<Point> points;
    };
    struct Group {
        std::string desc;
        int id = 0;
        std::vector<Entry> pos;  // empty for an empty "pos"
    };

    std::map<int, std::vector<int>> backgrounds;  // "type" to its "list", in file order
    std::vector<Group> groups;                    // in ascending id

    // The background a group is drawn on; none for a group that stands in no list.
    std::optional<int> backgroundOf(int groupId) const;
    const Group* group(int id) const;
};

}  // namespace host::resources
