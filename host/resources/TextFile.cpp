/*
 * Loads a whole file into memory and strips the byte-order marks from its text, recording faults
 * as findings. loadText answers a failure with one finding and no text. takeByteOrderMark returns
 * a view into the text it was given, so that text must outlive the view.
 */
#include "resources/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace host::resources {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string errorText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::optional<std::string> loadText(const std::filesystem::path& path, Findings& findings) {
    std::error_code error;
    // This overload reports through error instead of throwing; a failed query yields a status that
    // one of the two checks below turns away.
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        findings.add(0, "no such file");
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        findings.add(0, "not a regular file");
        return std::nullopt;
    }
    // Plain C reads report failures by value; a stream's buffer throws on them whatever the
    // stream's exception mask says.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        findings.add(0, "cannot be opened: " + errorText(errno));
        return std::nullopt;
    }
    constexpr std::size_t kChunk = 1 << 16;
    std::string text;
    // A short read ends the loop, whether it comes from the end of the file or from an error;
    // ferror tells them apart afterwards. A file of 70000 bytes gives 65536, then 4464, and stops;
    // one of exactly 65536 needs a second read of 0.
    for (std::size_t read = kChunk; read == kChunk;) {
        const auto start = text.size();
        text.resize(start + kChunk);
        read = std::fread(text.data() + start, 1, kChunk, file.get());
        text.resize(start + read);
        // Tested after each chunk, so the text never runs more than one chunk past the limit.
        if (text.size() > kMaxFileBytes) {
            findings.add(0, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
            return std::nullopt;
        }
    }
    if (std::ferror(file.get())) {
        findings.add(0, "cannot be read: " + errorText(errno));
        return std::nullopt;
    }
    return text;
}

std::string_view takeByteOrderMark(std::string_view text, bool required, Findings& findings) {
    if (!text.starts_with(kByteOrderMark)) {
        if (required) {
            findings.add(1, "missing the byte-order mark EF BB BF");
        }
        return text;
    }
    text.remove_prefix(kByteOrderMark.size());
    if (!required) {
        findings.add(1, "must not begin with a byte-order mark");
    }
    if (text.starts_with(kByteOrderMark)) {
        findings.add(1, "the byte-order mark stands twice");
        // Further marks are removed however many there are, but reported once.
        while (text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
        }
    }
    return text;
}

}  // namespace host::resources
