/*
 * Turns markup into plain text with format runs in one pass. A '<' is tried as a tag and a '&' as
 * an entity, and one that fails goes into the text as an ordinary character. Open elements sit on
 * a stack whose formats, overlaid from the outside in, make the current format; it is rebuilt
 * whenever the stack changes. Characters of the input pass through put, which settles a pending
 * paragraph break, and then emit, which extends the last run or starts a new one.
 */
#include "rt/text/HtmlReader.h"

#include "rt/text/Utf32.h"

#include <optional>

namespace rt::text {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }
bool isLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

std::u32string lowered(std::u32string_view s) {
    std::u32string out(s);
    for (auto& c : out) c = lower(c);
    return out;
}

std::optional<std::uint64_t> readNumber(std::u32string_view digits, unsigned base) {
    // With eight digits at most the value cannot overflow: the largest is FFFFFFFF in base 16.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint64_t value = 0;
    for (char32_t c : digits) {
        unsigned d;
        if (c >= U'0' && c <= U'9') d = static_cast<unsigned>(c - U'0');
        else if (base == 16 && lower(c) >= U'a' && lower(c) <= U'f') d = static_cast<unsigned>(lower(c) - U'a' + 10);
        else return std::nullopt;
        value = value * base + d;
    }
    return value;
}

// The entity starting at s[0] == '&': its character and its length, or nothing.
std::optional<std::pair<char32_t, std::size_t>> readEntity(std::u32string_view s) {
    const std::size_t semi = s.find(U';');
    // Keeps a lone '&' from pairing with a distant ';': at most 9 characters may stand between
    // them.
    if (semi == std::u32string_view::npos || semi > 10) return std::nullopt;
    const std::u32string_view body = s.substr(1, semi - 1);
    static const std::pair<std::u32string_view, char32_t> named[] = {
        {U"lt", U'<'}, {U"gt", U'>'}, {U"amp", U'&'}, {U"quot", U'"'}, {U"apos", U'\''}};
    for (const auto& [name, c] : named) {
        if (body == name) return std::pair{c, semi + 1};
    }
    if (body.size() < 2 || body[0] != U'#') return std::nullopt;
    const bool hex = lower(body[1]) == U'x';
    const auto value = readNumber(body.substr(hex ? 2 : 1), hex ? 16 : 10);
    // Zero, surrogates and values past the last code point are refused, so such an entity stays as
    // written. For "&#x41;" the ';' is at 5, and the result is 0x41, 'A', with length 6.
    if (!value || *value == 0 || *value > 0x10FFFF || (*value >= 0xD800 && *value <= 0xDFFF)) return std::nullopt;
    return std::pair{static_cast<char32_t>(*value), semi + 1};
}

std::u32string decodeEntities(std::u32string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'&') {
            if (auto e = readEntity(s.substr(i))) {
                out.push_back(e->first);
                // One less than the entity's length, as the loop's own step adds the last 1.
                i += e->second - 1;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

bool isKnown(std::u32string_view name) {
    return name == U"b" || name == U"i" || name == U"u" || name == U"font" || name == U"br" || name == U"p" ||
           name == U"a";
}

std::optional<double> readSize(std::u32string_view v, double current) {
    if (v.empty()) return std::nullopt;
    const bool relative = v[0] == U'+' || v[0] == U'-';
    const auto n = readNumber(relative ? v.substr(1) : v, 10);
    if (!n || *n > 10000) return std::nullopt;
    const double value = static_cast<double>(*n);
    if (!relative) return value;
    // From a current size of 12, "+2" gives 14, while "-12" gives 0, which is refused and leaves
    // the size unset.
    const double size = v[0] == U'+' ? current + value : current - value;
    return size > 0 ? std::optional(size) : std::nullopt;
}

std::optional<std::uint32_t> readColor(std::u32string_view v) {
    if (v.size() != 7 || v[0] != U'#') return std::nullopt;
    const auto n = readNumber(v.substr(1), 16);
    if (!n) return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

}  // namespace

std::optional<HtmlReader::Tag> HtmlReader::readTag(std::u32string_view inner) {
    Tag tag;
    std::size_t i = 0;
    if (i < inner.size() && inner[i] == U'/') {
        tag.closing = true;
        ++i;
    }
    while (i < inner.size() && isLetter(inner[i])) tag.name.push_back(lower(inner[i++]));
    if (tag.name.empty()) return std::nullopt;
    while (true) {
        while (i < inner.size() && isSpace(inner[i])) ++i;
        if (i == inner.size()) break;
        // A '/' at the very end, as in "br /", is allowed on an opening tag.
        if (inner[i] == U'/' && i + 1 == inner.size() && !tag.closing) break;
        // A closing tag takes nothing but white space after its name.
        if (tag.closing) return std::nullopt;
        std::u32string name;
        while (i < inner.size() && (isLetter(inner[i]) || inner[i] == U'-')) name.push_back(lower(inner[i++]));
        if (name.empty() || i == inner.size() || inner[i] != U'=') return std::nullopt;
        ++i;
        if (i == inner.size()) return std::nullopt;
        std::u32string value;
        if (inner[i] == U'"' || inner[i] == U'\'') {
            const char32_t quote = inner[i++];
            const std::size_t end = inner.find(quote, i);
            if (end == std::u32string_view::npos) return std::nullopt;
            value = inner.substr(i, end - i);
            i = end + 1;
        } else {
            while (i < inner.size() && !isSpace(inner[i])) value.push_back(inner[i++]);
        }
        // Entities are decoded after the value's end is found, so one that stands for the quote
        // does not end it.
        tag.attributes.emplace_back(std::move(name), decodeEntities(value));
    }
    return tag;
}

HtmlReader::Styled HtmlReader::parse(std::string_view html, double baseSize) {
    return HtmlReader(baseSize).run(toUtf32(html));
}

HtmlReader::Styled HtmlReader::run(std::u32string_view in) {
    out_.text.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        if (c == U'<') {
            const std::size_t close = in.find(U'>', i);
            if (close != std::u32string_view::npos) {
                const auto inner = in.substr(i + 1, close - i - 1);
                // In "a < b <i>" the first '<' would pair with the '>' of the later tag. It is
                // taken as text instead, and the later '<' gets its own turn.
                if (inner.find(U'<') == std::u32string_view::npos) {
                    if (auto tag = readTag(inner); tag && apply(*tag)) {
                        i = close;
                        continue;
                    }
                }
            }
        } else if (c == U'&') {
            if (auto e = readEntity(in.substr(i))) {
                put(e->first);
                i += e->second - 1;
                continue;
            }
        }
        put(c);
    }
    // A paragraph break still pending is dropped: text that ends with a closing p gets no trailing
    // newline.
    return std::move(out_);
}

// Kept up to date on every push and pop: characters far outnumber tags.
void HtmlReader::refresh() {
    current_ = TextFormat{};
    for (const auto& open : stack_) current_.overlay(open.format);
    formatChanged_ = true;
}

void HtmlReader::put(char32_t c) {
    if (paragraphEnded_) {
        paragraphEnded_ = false;
        // The break waits until a character follows, and a newline there serves as the break
        // itself, so a closing p followed by br gives one newline, not two.
        if (c != U'\n') emit(U'\n');
    }
    emit(c);
}

void HtmlReader::emit(char32_t c) {
    const std::size_t at = out_.text.size();
    out_.text.push_back(c);
    auto& runs = out_.runs;
    // Formats are compared only where a tag came in between, not per character.
    if (runs.empty() || (formatChanged_ && runs.back().format != current_)) {
        runs.push_back({at, at + 1, current_});
    } else {
        ++runs.back().end;
    }
    formatChanged_ = false;
}

bool HtmlReader::apply(const Tag& tag) {
    if (!isKnown(tag.name)) return false;
    if (tag.closing) return close(tag.name);
    // Not put on the stack, so a closing br matches nothing and is shown as written.
    if (tag.name == U"br") {
        put(U'\n');
        return true;
    }
    Open open{tag.name, {}};
    if (tag.name == U"b") open.format.bold = true;
    if (tag.name == U"i") open.format.italic = true;
    if (tag.name == U"u") open.format.underline = true;
    for (const auto& [name, value] : tag.attributes) {
        if (tag.name == U"font" && name == U"face" && !value.empty()) open.format.font = toUtf8(value);
        // Relative to the enclosing size, because current_ is rebuilt only after the new element
        // is on the stack: "+2" inside a font of size 20 gives 22.
        if (tag.name == U"font" && name == U"size") open.format.size = readSize(value, currentSize());
        if (tag.name == U"font" && name == U"color") open.format.color = readColor(value);
        if (tag.name == U"p" && name == U"align") {
            const auto a = lowered(value);
            if (a == U"left" || a == U"center" || a == U"right" || a == U"justify") open.format.align = toUtf8(a);
        }
        if (tag.name == U"a" && name == U"href") open.format.url = toUtf8(value);
        if (tag.name == U"a" && name == U"target") open.format.target = toUtf8(value);
    }
    if (tag.name == U"p") {
        // A paragraph starts on a fresh line. A pending break counts even when the text is empty
        // or ends in a newline, so an empty paragraph keeps its line: an empty p and then one
        // holding x read as a newline and x.
        const bool midLine = !out_.text.empty() && out_.text.back() != U'\n';
        if (midLine || paragraphEnded_) emit(U'\n');
        paragraphEnded_ = false;
    }
    stack_.push_back(std::move(open));
    refresh();
    return true;
}

bool HtmlReader::close(const std::u32string& name) {
    // Searched from the innermost, so of two open font elements the one opened last ends.
    for (std::size_t k = stack_.size(); k-- > 0;) {
        if (stack_[k].name != name) continue;
        stack_.resize(k);  // elements left open inside it end with it
        refresh();
        // Only noted here; what comes next decides whether a newline is written.
        if (name == U"p") paragraphEnded_ = true;
        return true;
    }
    return false;  // a stray closing tag is shown as written
}

}  // namespace rt::text
