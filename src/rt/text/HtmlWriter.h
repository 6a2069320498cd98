#pragma once

#include "rt/text/FormatRun.h"

#include <string>
#include <vector>

namespace rt::text {

// Writes a text and its formats as the markup HtmlReader reads: <p align> paragraphs of
// <font face size color> runs with a, b, i, u. It reads back to the same text and to the
// values the subset can express.
class HtmlWriter {
public:
    // The runs cover the text from its first character to its last, in order; otherwise
    // ArgumentError.
    static std::string write(const std::u32string& text, const std::vector<FormatRun>& runs);
};

}  // namespace rt::text
