#pragma once

#include "resources/Findings.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::resources {

// A JSON file that holds one array of records, with the line of each record and of each of its
// member names, for messages. The parsed value cannot tell member order or repeats; the
// member list taken from the text can.
class JsonTable {
public:
    struct Member {
        std::string name;  // as written, escapes kept
        std::size_t line;
    };
    struct Row {
        const nlohmann::json* value;
        std::size_t line;
        std::vector<Member> members;  // empty for a row that is no object
    };

    // None when text is no JSON array, nests deeper than rt::json::kMaxDepth or holds a number
    // out of range; the reason and its line are in findings. Lines count from the start of text,
    // so a caller that took off a byte-order mark (takeByteOrderMark) loses nothing.
    static std::optional<JsonTable> load(std::string_view text, Findings& findings);

    // Rows point into the parsed value, so a table moves but never copies.
    JsonTable(JsonTable&&) = default;
    JsonTable& operator=(JsonTable&&) = default;
    JsonTable(const JsonTable&) = delete;
    JsonTable& operator=(const JsonTable&) = delete;
    ~JsonTable() = default;

    const std::vector<Row>& rows() const { return rows_; }

    // Reports a row that is no object, or whose members are not exactly names, in that order.
    static bool hasMembers(const Row& row, std::size_t number, const std::vector<std::string_view>& names,
                           Findings& findings);

private:
    JsonTable() = default;

    nlohmann::json value_;
    std::vector<Row> rows_;
};

}  // namespace host::resources
