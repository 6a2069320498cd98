/*
 * Loads a JSON array in two passes: the parser builds the values, then locateRows walks the same
 * text for the lines and member names that the values do not carry. load() joins the two by index,
 * which works only if both count the same rows. When parsing fails, reportUnparsed looks for the
 * cause in turn: nesting depth, a number out of range, then the parser's own message.
 */
#include "resources/JsonTable.h"

#include "resources/Echo.h"
#include "resources/LineIndex.h"
#include "rt/json/BoundedJson.h"

#include <cstdlib>
#include <optional>
#include <utility>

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
    // Points at the member name being read and is null in other strings. No row or member is added
    // before the string ends, so the pointer stays valid.
    std::string* key = nullptr;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash cannot end the string; it and the backslash both go
            // into the name.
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
        // A string in valid JSON holds no raw line break, so counting outside strings is enough.
        if (c == '\n') {
            ++line;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        // The first character of an element opens its row; a "]" here means an empty array.
        if (depth == 1 && expectRow && c != ']') {
            rows.push_back(JsonTable::Row{nullptr, line, {}});
            expectRow = false;
            rowIsObject = c == '{';
        }
        switch (c) {
            case '"':
                inString = true;
                // For [{"a":"x","b":[2,3]}] this takes a and b: "x" comes with expectKey off, and
                // the comma between 2 and 3 stands at depth 3.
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

// The first number outside strings that the parser refuses as out of range, with its offset.
// Only an exponent or some 309 digits can pass the largest double, so most numbers are skipped.
std::optional<std::pair<std::size_t, std::string_view>> outOfRangeNumber(std::string_view text) {
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            continue;
        }
        const auto token = text.substr(at, text.find_first_not_of("0123456789+-.eE", at) - at);
        // A token of at most 308 characters without an exponent stays below 10 to the 308th, under
        // the largest double. Others go to the parser, so 1e400 is caught and 1e5 is not.
        if ((token.find_first_of("eE") != std::string_view::npos || token.size() > 308) && !rt::json::parse(token)) {
            return std::pair{at, token};
        }
        at += token.size() - 1;
    }
    return std::nullopt;
}

// The parser's reason, without its exception's tag, and the line its text gives ("at line N").
std::pair<std::size_t, std::string> parseErrorOf(const std::string& error) {
    const auto reason = error.find("parse error");
    const auto text = reason == std::string::npos ? error : error.substr(reason);
    constexpr std::string_view marker = "at line ";
    const auto at = text.find(marker);
    std::size_t line = 1;
    if (at != std::string::npos) {
        line = std::strtoul(text.c_str() + at + marker.size(), nullptr, 10);
    }
    return {line, text};
}

// Why text is no JSON, with the line where it fails.
void reportUnparsed(std::string_view text, const std::string& error, Findings& findings) {
    const LineIndex lines(text);
    if (const auto deep = rt::json::tooDeepAt(text); deep != std::string_view::npos) {
        findings.add(lines.lineAt(deep), "JSON nested deeper than " + std::to_string(rt::json::kMaxDepth) + " levels");
        return;
    }
    // A number out of range comes without "parse error" and without a line, so it is searched for
    // here. A syntax error skips this, since a malformed token would fail the parser as well.
    if (error.find("parse error") == std::string::npos) {
        if (const auto number = outOfRangeNumber(text)) {
            findings.add(lines.lineAt(number->first), "JSON number " + echo(number->second) + " is out of range");
            return;
        }
    }
    const auto [line, reason] = parseErrorOf(error);
    findings.add(line, "not well-formed JSON: " + reason);
}

}  // namespace

std::optional<JsonTable> JsonTable::load(std::string_view text, Findings& findings) {
    auto parsed = rt::json::parse(text);
    if (!parsed) {
        reportUnparsed(text, parsed.error, findings);
        return std::nullopt;
    }
    JsonTable table;
    table.value_ = std::move(parsed.value);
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
        // The elements live in the array's own heap storage, so moving the table leaves these
        // pointers valid; adding to or removing from value_ after this could break them.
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
    // Sizes are compared first, so the loop stays inside both lists. A repeated name makes the
    // member list longer, and members b, a fail against names a, b.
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
