#pragma once

#include "rt/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt::text {

// The markup text fields understand: b, i, u, font (face, size, color), br, p (align),
// a (href, target), the entities lt gt amp quot apos and numeric ones. Anything else, and
// any tag or entity that does not read cleanly, stays in the text as written; nothing is run.
class HtmlText {
public:
    struct Styled {
        std::u32string text;
        // Per character, the values the markup sets; the field overlays them on its default.
        std::vector<TextFormat> formats;
    };

    // baseSize resolves relative font sizes ("+2").
    static Styled parse(std::string_view html, double baseSize = 12);
    // Markup that parses back to the same text and to the values the subset can express.
    static std::string write(const std::u32string& text, const std::vector<TextFormat>& formats);
};

}  // namespace rt::text
