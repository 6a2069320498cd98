/*
 * Parses the version table into rows, checking each row's members, key and label. A row with wrong
 * members or a value that is no string is dropped, since no VersionRow can be built from it; a bad
 * key or label is reported and the row kept. isKey and isLabel judge the text alone, and the label
 * forms are broken into numbers that share one set of calendar ranges.
 */
#include "resources/VersionTableReader.h"

#include "resources/Echo.h"
#include "resources/Fields.h"
#include "resources/JsonTable.h"
#include "resources/TextFile.h"

#include <algorithm>
#include <array>

namespace host::resources {

namespace {

bool digitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// year, month, day, hour and, where given, minute, each within its calendar range
bool isMoment(const std::vector<int>& parts) {
    constexpr std::array<std::pair<int, int>, 5> ranges{{{1970, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}}};
    // Expects at most five parts, and isLabel passes four or five. With four the minute range goes
    // unused; a sixth would index past ranges.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (parts[index] < ranges[index].first || parts[index] > ranges[index].second) {
            return false;
        }
    }
    return true;
}

// Needs digits only, an even number of them and at least four. "202412241101" gives 2024, 12, 24,
// 11 and 1; "2019103018" gives 2019, 10, 30 and 18, with no minute.
std::vector<int> fixedWidthParts(std::string_view digits) {
    std::vector<int> parts{*decimalField(digits.substr(0, 4))};
    for (std::size_t at = 4; at < digits.size(); at += 2) {
        parts.push_back(*decimalField(digits.substr(at, 2)));
    }
    return parts;
}

}  // namespace

bool VersionTableReader::isKey(std::string_view name) {
    const auto words = splitFields(name, '_');
    for (std::size_t index = 0; index < words.size(); ++index) {
        const auto word = words[index];
        const bool upper = !word.empty() && word.front() >= 'A' && word.front() <= 'Z' &&
                           std::all_of(word.begin(), word.end(), [](char c) {
                               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                           });
        // The mixed-case word passes only as the last of several: "PAYMENT_CONFIG_Version" is a
        // key, while "Version" alone and "Version_A" are not.
        if (!upper && !(index > 0 && index + 1 == words.size() && word == "Version")) {
            return false;
        }
    }
    return true;
}

bool VersionTableReader::isLabel(std::string_view version) {
    if (digitsOnly(version) && (version.size() == 12 || version.size() == 10)) {
        return isMoment(fixedWidthParts(version));
    }
    const auto fields = splitFields(version, '-');
    if (fields.size() != 5) {
        return false;
    }
    std::vector<int> parts;
    for (const auto field : fields) {
        // no leading zeros in this form
        if (!digitsOnly(field) || (field.size() > 1 && field.front() == '0')) {
            return false;
        }
        // A field may hold any number of digits, so the conversion is tested before its value is
        // used.
        const auto value = decimalField(field);
        if (!value) {
            return false;
        }
        parts.push_back(*value);
    }
    return fields.front().size() == 4 && isMoment(parts);
}

std::vector<VersionRow> VersionTableReader::read(const std::filesystem::path& path) {
    return readWith<VersionTableReader>(path);
}

std::vector<VersionRow> VersionTableReader::parse(std::string_view text, Findings& findings) {
    std::vector<VersionRow> rows;
    const auto table = JsonTable::load(takeByteOrderMark(text, true, findings), findings);
    if (!table) {
        return rows;
    }
    std::size_t number = 0;
    for (const auto& row : table->rows()) {
        // Counts dropped rows too, so that messages give a row's place in the file.
        ++number;
        // Has to come first, because the lookups below rely on the three members being there.
        if (!JsonTable::hasMembers(row, number, {"name", "dsc", "version"}, findings)) {
            continue;
        }
        const auto& value = *row.value;
        bool strings = true;
        // Goes through all three members before the row is dropped, so two wrong ones give two
        // violations.
        for (const char* member : {"name", "dsc", "version"}) {
            if (!value.at(member).is_string()) {
                findings.add(row.line, "row " + std::to_string(number) + ": \"" + member + "\" must be a string, found " +
                                           echoJson(value.at(member)));
                strings = false;
            }
        }
        if (!strings) {
            continue;
        }
        VersionRow read{value.at("name").get<std::string>(), value.at("dsc").get<std::string>(),
                        value.at("version").get<std::string>(), row.line};
        if (!isKey(read.name)) {
            findings.add(row.line, "row " + std::to_string(number) + ": " + echo(read.name) +
                                       " is no key of upper-case words joined by \"_\"");
        }
        if (!isLabel(read.version)) {
            findings.add(row.line, "row " + std::to_string(number) + ": " + echo(read.version) +
                                       " is no version label (yyyyMMddHHmm, yyyyMMddHH or y-M-d-H-m)");
        }
        rows.push_back(std::move(read));
    }
    return rows;
}

}  // namespace host::resources
