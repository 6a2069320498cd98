#include "resources/LineIndex.h"

#include <algorithm>

namespace host::resources {

LineIndex::LineIndex(std::string_view text) {
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        lineFeeds_.push_back(at);
    }
}

std::size_t LineIndex::lineAt(std::size_t offset) const {
    // a line feed ends its own line, so only those strictly before offset count
    const auto before = std::lower_bound(lineFeeds_.begin(), lineFeeds_.end(), offset);
    return 1 + static_cast<std::size_t>(before - lineFeeds_.begin());
}

}  // namespace host::resources
