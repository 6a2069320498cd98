#pragma once

#include "rt/text/TextFormat.h"

#include <cstddef>

namespace rt::text {

// The characters [begin, end) of a text, sharing one format.
struct FormatRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextFormat format;

    std::size_t length() const { return end - begin; }

    friend bool operator==(const FormatRun&, const FormatRun&) = default;
};

}  // namespace rt::text
