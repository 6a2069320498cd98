#include "resources/BannedWordsReader.h"

#include "resources/TextFile.h"
#include "rt/bytes/Utf8.h"

namespace host::resources {

std::vector<std::string> BannedWordsReader::read(const std::filesystem::path& path) {
    return readWith<BannedWordsReader>(path);
}

std::vector<std::string> BannedWordsReader::parse(std::string_view text, Findings& findings) {
    std::vector<std::string> words;
    text = takeByteOrderMark(text, false, findings);
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const auto end = text.find('\n');
        auto entry = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (entry.ends_with('\r')) {
            entry.remove_suffix(1);
        }
        if (entry.empty()) {
            findings.add(line, "blank line");
        } else if (!rt::bytes::isValidUtf8(entry)) {
            findings.add(line, "not UTF-8");
        } else if (entry.find_first_of("\r\t\v\f") != std::string_view::npos) {
            findings.add(line, "control character inside the entry");
        } else if (entry.front() == ' ' || entry.back() == ' ') {
            findings.add(line, "blanks around the entry");
        } else {
            words.emplace_back(entry);
        }
    }
    return words;
}

}  // namespace host::resources
