#include "resources/TextFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host::resources {

std::optional<std::string> loadText(const std::filesystem::path& path, Findings& findings) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        findings.add(0, "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in.is_open()) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!in.is_open() || in.bad()) {
        findings.add(0, "cannot be read");
        return std::nullopt;
    }
    return text;
}

std::size_t lineAt(std::string_view text, std::size_t offset) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

}  // namespace host::resources
