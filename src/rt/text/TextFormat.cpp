#include "rt/text/TextFormat.h"

namespace rt::text {
namespace {

// Every member once, so that overlay and intersection cannot miss one.
template <class F>
void eachMember(F&& f) {
    f(&TextFormat::font);
    f(&TextFormat::size);
    f(&TextFormat::color);
    f(&TextFormat::bold);
    f(&TextFormat::italic);
    f(&TextFormat::underline);
    f(&TextFormat::url);
    f(&TextFormat::target);
    f(&TextFormat::align);
    f(&TextFormat::leftMargin);
    f(&TextFormat::rightMargin);
    f(&TextFormat::indent);
    f(&TextFormat::leading);
    f(&TextFormat::letterSpacing);
}

}  // namespace

bool TextFormat::overlay(const TextFormat& over) {
    bool changed = false;
    eachMember([&](auto member) {
        // Equal values are not copied: formats are re-applied far more often than changed.
        if (over.*member && this->*member != over.*member) {
            this->*member = over.*member;
            changed = true;
        }
    });
    return changed;
}

TextFormat TextFormat::overlaid(const TextFormat& over) const {
    TextFormat out = *this;
    out.overlay(over);
    return out;
}

bool TextFormat::holds(const TextFormat& values) const {
    bool same = true;
    eachMember([&](auto member) {
        if (values.*member && this->*member != values.*member) same = false;
    });
    return same;
}

TextFormat TextFormat::common(const TextFormat& other) const {
    TextFormat out = *this;
    eachMember([&](auto member) {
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
