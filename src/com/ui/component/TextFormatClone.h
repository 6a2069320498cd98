#pragma once

#include "rt/text/TextFormat.h"

namespace com::ui::component {

// A new format with the font, size, colour, styles, link, alignment, margins, indent and
// leading of the given one; letter spacing is not copied.
inline rt::text::TextFormat cloneFormat(const rt::text::TextFormat& format) {
    rt::text::TextFormat copy = format;
    copy.letterSpacing.reset();
    return copy;
}

}  // namespace com::ui::component
