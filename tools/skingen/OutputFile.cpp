/*
 * Compares the new text with the file's present bytes and, if they differ or the file cannot be
 * read, creates the folders and replaces it.
 */
#include "OutputFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace skingen {

void writeIfChanged(const std::string& path, const std::string& text) {
    {
        // The inner block closes this reader before the path is opened for truncation.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace skingen
