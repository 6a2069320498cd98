/*
 * Merges, compares and intersects formats value by value, with each operation running through the
 * one member walk in eachMember. overlayChanges reports what it replaced as a bit mask, and
 * takeValues accepts such a mask, so a change made to one format can be carried to another without
 * comparing again. Both read the bits through the same walk, so the order of its calls is what
 * gives a mask its meaning.
 */
#include "rt/text/TextFormat.h"

namespace rt::text {
namespace {

// Every member once, in declaration order, so that overlay and intersection cannot miss one; the
// second argument is the member's bit.
template <class F>
void eachMember(F&& f) {
    // The bit doubles at each step: font is 1, size 2, color 4, up to letterSpacing at 8192.
    // Fourteen members fit the sixteen bits of Members; a seventeenth would get bit 0 and never
    // show as changed.
    TextFormat::Members bit = 1;
    const auto next = [&](auto member) {
        f(member, bit);
        bit = static_cast<TextFormat::Members>(bit << 1);
    };
    next(&TextFormat::font);
    next(&TextFormat::size);
    next(&TextFormat::color);
    next(&TextFormat::bold);
    next(&TextFormat::italic);
    next(&TextFormat::underline);
    next(&TextFormat::url);
    next(&TextFormat::target);
    next(&TextFormat::align);
    next(&TextFormat::leftMargin);
    next(&TextFormat::rightMargin);
    next(&TextFormat::indent);
    next(&TextFormat::leading);
    next(&TextFormat::letterSpacing);
}

}  // namespace

TextFormat::Members TextFormat::overlayChanges(const TextFormat& over) {
    Members changed = 0;
    eachMember([&](auto member, Members bit) {
        // Equal values are not copied: formats are re-applied far more often than changed.
        if (over.*member && this->*member != over.*member) {
            this->*member = over.*member;
            changed |= bit;
        }
    });
    return changed;
}

void TextFormat::takeValues(const TextFormat& from, Members members) {
    eachMember([&](auto member, Members bit) {
        // Copies the optional itself, so a value that is unset in `from` becomes unset here,
        // unlike in overlayChanges.
        if (members & bit) this->*member = from.*member;
    });
}

bool TextFormat::complete() const {
    bool all = true;
    eachMember([&](auto member, Members) { all = all && (this->*member).has_value(); });
    return all;
}

TextFormat TextFormat::overlaid(const TextFormat& over) const {
    TextFormat out = *this;
    out.overlay(over);
    return out;
}

bool TextFormat::holds(const TextFormat& values) const {
    bool same = true;
    eachMember([&](auto member, Members) {
        // A value set in `values` but unset here counts as different, as an empty optional never
        // equals a filled one.
        if (values.*member && this->*member != values.*member) same = false;
    });
    return same;
}

TextFormat TextFormat::common(const TextFormat& other) const {
    TextFormat out = *this;
    eachMember([&](auto member, Members) {
        // Two unset values compare equal and stay unset; a value set on one side only is reset
        // too.
        if (out.*member != other.*member) (out.*member).reset();
    });
    return out;
}

TextFormat TextFormat::fieldDefaults() {
    TextFormat f;
    f.font = "_sans";
    f.size = 12;
    f.color = 0x000000;
    f.bold = f.italic = f.underline = false;
    f.url = "";
    f.target = "";
    f.align = "left";
    f.leftMargin = f.rightMargin = f.indent = f.leading = f.letterSpacing = 0;
    return f;
}

}  // namespace rt::text
