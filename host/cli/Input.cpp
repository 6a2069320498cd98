#include "cli/Input.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace host::cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kBytesPerMiB = std::size_t{1} << 20;

std::string sizeText(std::size_t bytes) {
    if (bytes % kBytesPerMiB == 0) return std::to_string(bytes / kBytesPerMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> readAll(std::istream& in, const std::string& name, Output& output, std::size_t limit) {
    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > limit - bytes.size()) {
            output.err << name << " is larger than " << sizeText(limit) << '\n';
            return std::nullopt;
        }
        bytes.append(chunk.data(), got);
    }
    if (in.bad()) {
        output.err << "cannot read " << name << '\n';
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readArgument(const std::string& path, Output& output, std::size_t limit) {
    if (path == "-") return readAll(output.in, "standard input", output, limit);
    // A directory opens like a file on some systems and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        output.err << '"' << path << "\" is a directory\n";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        output.err << "cannot open \"" << path << "\"\n";
        return std::nullopt;
    }
    return readAll(file, '"' + path + '"', output, limit);
}

}  // namespace host::cli
