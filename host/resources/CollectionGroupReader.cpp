/*
 * Turns the JSON array into a CollectionGroupTable in one pass over its rows. parse() picks
 * background() or group() by a row's "name", and both write into the one Reading, whose listed_
 * remembers which groups the lists named and where. finish() then compares listed_ with the stored
 * groups, so it has to come after the last row. Reading goes on after a fault, so one run can
 * report several.
 */
#include "resources/CollectionGroupReader.h"

#include "resources/Echo.h"
#include "resources/Fields.h"
#include "resources/JsonTable.h"
#include "resources/TextFile.h"

#include <set>

namespace host::resources {

namespace {

using Json = nlohmann::json;

// Reads as long long before narrowing, so 4294967297 is refused and does not wrap to 1. A number
// written 3.0 is a float to the parser and is refused too.
std::optional<int> intIn(const Json& value, int low, int high) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.get<long long>();
    return number < low || number > high ? std::nullopt : std::optional(static_cast<int>(number));
}

// "<playerId>:<x>:<y>[:<x>:<y>...]"; an x or y may be negative, the player id may not.
std::optional<CollectionGroupTable::Entry> entryOf(std::string_view text) {
    const auto numbers = decimalList(text, ':', true);
    // An empty text already failed in decimalList, so front() has a character to look at. The
    // count must be odd, the id plus pairs: "7:10:-20" gives 3 numbers, player 7 at (10, -20),
    // while "7:10" gives 2 and is refused.
    if (!numbers || numbers->size() < 3 || numbers->size() % 2 == 0 || numbers->front() <= 0 || text.front() == '-') {
        return std::nullopt;
    }
    CollectionGroupTable::Entry entry{numbers->front(), {}};
    for (std::size_t at = 1; at < numbers->size(); at += 2) {
        entry.points.push_back({(*numbers)[at], (*numbers)[at + 1]});
    }
    return entry;
}

class Reading {
public:
    explicit Reading(Findings& findings) : findings_(findings) {}

    void background(const JsonTable::Row& row, std::size_t number) {
        // The at() calls below throw on a missing key, so this test has to pass first.
        if (!JsonTable::hasMembers(row, number, {"name", "type", "list"}, findings_)) {
            return;
        }
        // Only the order is wrong here, so the list is still read and its groups are still
        // checked.
        if (!table_.groups.empty()) {
            fault(row, number, "background lists must all come before the player positions");
        }
        const auto type = intIn(row.value->at("type"), 1, CollectionGroupReader::kBackgroundTypes);
        if (!type) {
            return fault(row, number,
                         "\"type\" must be an integer from 1 to 6, found " + echoJson(row.value->at("type")));
        }
        if (table_.backgrounds.contains(*type)) {
            return fault(row, number, "background " + std::to_string(*type) + " has a second list");
        }
        const auto& list = row.value->at("list");
        if (!list.is_array()) {
            return fault(row, number, "\"list\" must be an array of group ids");
        }
        auto& ids = table_.backgrounds[*type];
        for (const auto& item : list) {
            const auto id = intIn(item, 1, CollectionGroupReader::kMaxGroupId);
            // emplace leaves an existing key alone, so a group named again keeps the line of its
            // first list and is not added a second time.
            if (!id) {
                fault(row, number, "\"list\" holds " + echoJson(item) + ", which is no group id from 1 to 42");
            } else if (!listed_.emplace(*id, row.line).second) {
                fault(row, number, "group " + std::to_string(*id) + " stands in two background lists");
            } else {
                ids.push_back(*id);
            }
        }
    }

    void group(const JsonTable::Row& row, std::size_t number) {
        if (!JsonTable::hasMembers(row, number, {"name", "desc", "id", "pos"}, findings_)) {
            return;
        }
        const auto& value = *row.value;
        const auto id = intIn(value.at("id"), 1, CollectionGroupReader::kMaxGroupId);
        if (!id) {
            return fault(row, number, "\"id\" must be an integer from 1 to 42, found " + echoJson(value.at("id")));
        }
        // Comparing with the last stored group is enough while groups stays ascending. After 5 and
        // 9, another 5 "stands twice" and a 7 "is out of ascending order"; neither is stored.
        if (!table_.groups.empty() && *id <= table_.groups.back().id) {
            return fault(row, number, "group id " + std::to_string(*id) +
                                          (table_.group(*id) ? " stands twice" : " is out of ascending order"));
        }
        if (!value.at("desc").is_string() || !value.at("pos").is_string()) {
            return fault(row, number, "\"desc\" and \"pos\" must be strings");
        }
        CollectionGroupTable::Group read{value.at("desc").get<std::string>(), *id, {}};
        const auto pos = value.at("pos").get<std::string>();
        std::set<int> players;
        // splitFields makes one empty field of an empty text, which entryOf would refuse, so an
        // empty "pos" is handled apart. The fields are views into pos, which must outlive the
        // loop.
        for (const auto text : pos.empty() ? std::vector<std::string_view>{} : splitFields(pos, '|')) {
            const auto entry = entryOf(text);
            if (!entry) {
                fault(row, number, "entry " + echo(text) + " must be a player id and x:y points joined by \":\"");
            } else if (!players.insert(entry->playerId).second) {
                fault(row, number, "player " + std::to_string(entry->playerId) + " stands twice in group " +
                                       std::to_string(*id));
            } else {
                read.pos.push_back(*entry);
            }
        }
        // Stored even when some entries were refused, so that finish() does not also report the
        // group as missing.
        table_.groups.push_back(std::move(read));
    }

    CollectionGroupTable finish() {
        // Checked one way only: a listed group needs a record, but a record in no list is
        // accepted.
        for (const auto& [id, line] : listed_) {
            if (table_.group(id) == nullptr) {
                findings_.add(line, "group " + std::to_string(id) + " of a background list has no player positions");
            }
        }
        // Moves the member out, so finish() is good for one call.
        return std::move(table_);
    }

private:
    void fault(const JsonTable::Row& row, std::size_t number, const std::string& what) {
        findings_.add(row.line, "row " + std::to_string(number) + ": " + what);
    }

    Findings& findings_;
    CollectionGroupTable table_;
    std::map<int, std::size_t> listed_;  // group id to the line of its list
};

}  // namespace

CollectionGroupTable CollectionGroupReader::read(const std::filesystem::path& path) {
    return readWith<CollectionGroupReader>(path);
}

CollectionGroupTable CollectionGroupReader::parse(std::string_view text, Findings& findings) {
    Reading reading(findings);
    const auto table = JsonTable::load(takeByteOrderMark(text, false, findings), findings);
    if (!table) {
        return reading.finish();
    }
    std::size_t number = 0;
    for (const auto& row : table->rows()) {
        ++number;
        const auto* name = row.value->is_object() && row.value->contains("name") ? &row.value->at("name") : nullptr;
        // A "name" that is no string compares unequal to both texts and ends in the last branch.
        if (name != nullptr && *name == "bglist") {
            reading.background(row, number);
        } else if (name != nullptr && *name == "playerpos") {
            reading.group(row, number);
        } else {
            findings.add(row.line, "row " + std::to_string(number) +
                                       " must be an object whose \"name\" is \"bglist\" or \"playerpos\"");
        }
    }
    return reading.finish();
}

}  // namespace host::resources
