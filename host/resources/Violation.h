#pragma once

#include <cstddef>
#include <string>

namespace host::resources {

// One breach of a shipped file's format. Line 0 stands for the file as a whole.
struct Violation {
    std::string file;
    std::size_t line = 0;
    std::string what;

    std::string text() const { return file + ':' + std::to_string(line) + ": " + what; }
};

}  // namespace host::resources
