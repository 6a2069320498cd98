#pragma once

#include "rt/text/FormatRun.h"
#include "rt/text/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::text {

// Reads the markup text fields understand: b, i, u, font (face, size, color), br, p (align),
// a (href, target), the entities lt gt amp quot apos and numeric ones. Anything else, and
// any tag or entity that does not read cleanly, stays in the text as written; nothing is run.
class HtmlReader {
public:
    struct Styled {
        std::u32string text;
        // The values the markup sets, as runs over the whole text; the field overlays them on
        // its default format.
        std::vector<FormatRun> runs;
    };

    // baseSize resolves relative font sizes ("+2").
    static Styled parse(std::string_view html, double baseSize = 12);

private:
    struct Tag {
        bool closing = false;
        std::u32string name;
        std::vector<std::pair<std::u32string, std::u32string>> attributes;
    };
    struct Open {
        std::u32string name;
        TextFormat format;
    };

    // The tag inside "<" and ">", or nothing when it does not read as one.
    static std::optional<Tag> readTag(std::u32string_view inner);

    explicit HtmlReader(double baseSize) : baseSize_(baseSize) {}
    Styled run(std::u32string_view in);
    // Applies a tag of the subset; false when the tag is to be shown as text.
    bool apply(const Tag& tag);
    bool close(const std::u32string& name);
    void refresh();
    double currentSize() const { return current_.size.value_or(baseSize_); }
    void put(char32_t c);
    void emit(char32_t c);

    double baseSize_;
    std::vector<Open> stack_;
    TextFormat current_;
    bool formatChanged_ = false;
    bool paragraphEnded_ = false;
    Styled out_;
};

}  // namespace rt::text
