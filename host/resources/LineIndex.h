#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host::resources {

// The line of any byte of a text, found without rescanning it: a checker asks for the line of
// every element, and counting line feeds from the start each time made big files quadratic.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    // The 1-based line on which the byte at offset stands; offsets past the end stand on the last.
    std::size_t lineAt(std::size_t offset) const;

private:
    std::vector<std::size_t> lineFeeds_;  // offsets, ascending
};

}  // namespace host::resources
