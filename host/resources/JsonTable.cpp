#include "resources/JsonTable.h"

#include "resources/TextFile.h"

namespace host::resources {

namespace {

// Where each element of the top-level array starts and where each of its member names stands.
// Runs only on text that parsed, so it may trust the structure; it keeps no stack, so deep
// nesting costs nothing.
std::vector<JsonTable::Row> locateRows(std::string_view text) {
    std::vector<JsonTable::Row> rows;
    std::size_t line = 1;
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    bool expectRow = false;
    bool rowIsObject = false;
    bool expectKey = false;
    std::string* key = nullptr;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
                key = nullptr;
                continue;
            }
            if (key != nullptr) {
                key->push_back(c);
            }
            continue;
        }
        if (c == '\n') {
            ++line;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (depth == 1 && expectRow && c != ']') {
            rows.push_back(JsonTable::Row{nullptr, line, {}});
            expectRow = false;
            rowIsObject = c == '{';
        }
        switch (c) {
            case '"':
                inString = true;
                if (depth == 2 && rowIsObject && expectKey) {
                    rows.back().members.push_back(JsonTable::Member{"", line});
                    key = &rows.back().members.back().name;
                    expectKey = false;
                }
                break;
            case '[':
            case '{':
                ++depth;
                expectRow = depth == 1;
                expectKey = depth == 2 && c == '{';
                break;
            case ']':
            case '}': --depth; break;
            case ',':
                expectRow = depth == 1;
                expectKey = depth == 2 && rowIsObject;
                break;
            default: break;
        }
    }
    return rows;
}

std::string quotedList(const std::vector<std::string_view>& names) {
    std::string text;
    for (const auto name : names) {
        text += (text.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    return text;
}

}  // namespace

std::optional<JsonTable> JsonTable::load(std::string_view text, Findings& findings) {
    JsonTable table;
    try {
        table.value_ = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        std::string what = error.what();
        const auto reason = what.find("parse error");
        findings.add(lineAt(text, error.byte == 0 ? 0 : error.byte - 1),
                     "not well-formed JSON: " + (reason == std::string::npos ? what : what.substr(reason)));
        return std::nullopt;
    }
    if (!table.value_.is_array()) {
        findings.add(1, "the file must hold one JSON array");
        return std::nullopt;
    }
    table.rows_ = locateRows(text);
    if (table.rows_.size() != table.value_.size()) {
        findings.add(1, "cannot place the rows of the array");
        return std::nullopt;
    }
    for (std::size_t index = 0; index < table.rows_.size(); ++index) {
        table.rows_[index].value = &table.value_[index];
    }
    return table;
}

bool JsonTable::hasMembers(const Row& row, std::size_t number, const std::vector<std::string_view>& names,
                           Findings& findings) {
    const auto label = "row " + std::to_string(number);
    if (!row.value->is_object()) {
        findings.add(row.line, label + " must be an object");
        return false;
    }
    bool same = row.members.size() == names.size();
    for (std::size_t index = 0; same && index < names.size(); ++index) {
        same = row.members[index].name == names[index];
    }
    if (!same) {
        std::vector<std::string_view> found;
        for (const auto& member : row.members) {
            found.push_back(member.name);
        }
        findings.add(row.line, label + " must have the members " + quotedList(names) + " in this order, found " +
                                   (found.empty() ? "none" : quotedList(found)));
    }
    return same;
}

}  // namespace host::resources
