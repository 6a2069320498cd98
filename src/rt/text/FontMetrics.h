#pragma once

#include <memory>
#include <string_view>

namespace rt::text {

// What a glyph is drawn with, as far as measuring cares.
struct GlyphStyle {
    std::string_view font;
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool embedded = false;
};

// Measures text. The default metrics are fixed numbers so that layouts can be tested; a real
// font backend derives from this and is given to the text fields that should use it.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one character, before letter spacing.
    virtual double advance(char32_t c, const GlyphStyle& style) const;
    // Height of one line of that style, before leading.
    virtual double lineHeight(const GlyphStyle& style) const;

    // The shared default metrics (stateless).
    static std::shared_ptr<const FontMetrics> defaults();

    // Characters that take a full em in the default metrics (CJK and other wide scripts).
    static bool isWide(char32_t c);
};

}  // namespace rt::text
