/*
 * Measures from the character and the style's size alone: a wide character takes the full size, a
 * newline nothing, others half.
 */
#include "rt/text/FontMetrics.h"

namespace rt::text {

bool FontMetrics::isWide(char32_t c) {
    if (c < 0x1100) return false;  // Latin and the like: most text, every time it is measured
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double FontMetrics::advance(char32_t c, const GlyphStyle& style) const {
    if (c == U'\n') return 0;
    // At size 12 this is 12 for a wide character and 6 for others.
    return style.size * (isWide(c) ? 1.0 : 0.5);
}

double FontMetrics::lineHeight(const GlyphStyle& style) const { return style.size * 1.2; }

std::shared_ptr<const FontMetrics> FontMetrics::defaults() {
    // Built on the first call, once even when threads race, and shared from then on.
    static const auto metrics = std::make_shared<const FontMetrics>();
    return metrics;
}

}  // namespace rt::text
