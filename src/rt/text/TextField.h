#pragma once

#include "rt/display/DisplayObject.h"
#include "rt/display/LazyLayout.h"
#include "rt/text/FontMetrics.h"
#include "rt/text/FormatRun.h"
#include "rt/text/FormatRuns.h"
#include "rt/text/TextFormat.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::text {

enum class AutoSize { None, Left, Center, Right };

// A box of formatted text. Characters are counted in code points. The text's formats are runs
// of characters sharing one complete format; the default format is what new text takes.
// A change is laid out when the field is next read (its size, lines or bounds) or at the end
// of the frame, if the field is drawn; changes made one after the other are laid out once.
// A field whose auto-size moves it (centred or right, not wrapping) lays out at once, as its
// position is read without asking it.
class TextField : public display::DisplayObject, public display::LazyLayout {
public:
    explicit TextField(Runtime& runtime);
    ~TextField() override;

    // Plain text; all of it takes the default format.
    std::string text() const;
    void setText(std::string_view text);
    // The markup subset of HtmlReader; what does not read as markup is shown as written.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    std::size_t length() const { return text_.size(); }

    // Complete: every value set.
    const TextFormat& defaultTextFormat() const { return default_; }
    // The values the format sets replace those of the default; unset ones stay. Existing text
    // keeps its formats.
    void setDefaultTextFormat(const TextFormat& format);
    // The values shared by the characters of [begin, end); the default format for an empty
    // range. Raises ArgumentError for a range outside the text.
    TextFormat getTextFormat() const { return getTextFormat(0, text_.size()); }
    TextFormat getTextFormat(std::size_t begin, std::size_t end) const;
    void setTextFormat(const TextFormat& format) { setTextFormat(format, 0, text_.size()); }
    void setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    // As setDefaultTextFormat(format) and then setTextFormat(format) over all the text; one pass
    // over the values while all the text has the default format.
    void setFormatThroughout(const TextFormat& format);
    // The formats as runs over the whole text, as few as its format changes allow (none for
    // empty text).
    const std::vector<FormatRun>& formatRuns() const { return formats_.runs(); }

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on);
    // "normal" or "advanced"; anything else raises ArgumentError.
    const std::string& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(std::string_view type);

    // The box, in the field's own units. These size the box; they do not scale the field.
    double boxWidth() const {
        settle();
        return boxWidth_;
    }
    double boxHeight() const {
        settle();
        return boxHeight_;
    }
    void setWidth(double width) override;
    void setHeight(double height) override;

    // The laid-out text, without the 2-pixel gutter on each side of the box.
    double textWidth() const {
        settle();
        return textWidth_;
    }
    double textHeight() const {
        settle();
        return textHeight_;
    }
    std::size_t numLines() const {
        settle();
        return lines_.size();
    }
    // The width on the parent, as width() would read it, if `format` were set as the default
    // format and over all the text; the field itself does not change. One measurement, so a
    // caller trying several formats lays nothing out until it applies the one it keeps.
    double widthWith(const TextFormat& format) const;
    std::string lineText(std::size_t line) const;

    void setMetrics(std::shared_ptr<const FontMetrics> metrics);

    display::Rect localBounds() const override {
        settle();
        return {0, 0, boxWidth_, boxHeight_};
    }

    void settleLayout() const override { settle(); }
    bool drawn() const override { return drawnOnRoot(); }

    static constexpr double kGutter = 2;

private:
    struct Line {
        std::size_t begin, end;
        double width, height, leading;
    };
    // The laid-out lines. Most fields hold one line: it is kept in place, so that laying a field
    // out allocates nothing.
    class Lines {
    public:
        std::size_t size() const { return count_; }
        const Line& operator[](std::size_t i) const { return i == 0 ? first_ : more_[i - 1]; }
        void clear() {
            count_ = 0;
            more_.clear();
        }
        void push_back(const Line& line) {
            if (count_++ == 0) {
                first_ = line;
            } else {
                more_.push_back(line);
            }
        }

    private:
        Line first_{};
        std::vector<Line> more_;
        std::size_t count_ = 0;
    };
    // The laid-out text's size, summed line by line.
    struct Extent {
        double width = 0;
        double height = 0;
        std::size_t lines = 0;
        Line last{};
        void add(const Line& line);
        double textHeight() const;
    };
    // The box an auto-sized field takes round text of that extent: where its left edge goes
    // and how large it is.
    struct Box {
        double x, width, height;
    };

    // A change to lay out: at once when the layout moves the field, else when read or drawn.
    void invalidate();
    void settle() const {
        if (pending_) layOut();
    }
    bool movesWhenLaidOut() const;
    static bool moves(AutoSize autoSize, bool multiline, bool wordWrap);
    // Lays out now; the box's left edge is where the field must stand.
    double layOut() const;
    void layout() { setX(layOut()); }
    // Lays the text out, reading every measured value through `values` (a run's own, or another
    // format's in their place), handing each line to `lines` when given.
    template <class Values>
    Extent measure(const Values& values, Lines* lines) const;
    template <class Values>
    void layoutParagraph(std::size_t begin, std::size_t end, bool wrap, const Values& values, Extent& extent,
                         Lines* lines) const;
    // Height and leading of a line whose first character lies in the given run.
    template <class Values>
    void measureLine(Line& line, std::size_t firstRun, const Values& values) const;
    template <class Values>
    Box boxFor(const Extent& extent, const Values& values) const;
    template <class Values>
    GlyphStyle glyphStyle(const TextFormat& format, const Values& values) const;
    // The format of a run; past the last, the default.
    const TextFormat& formatOfRun(std::size_t run) const;

    std::u32string text_;
    FormatRuns formats_;
    TextFormat default_ = TextFormat::fieldDefaults();
    // All the text has the default format (one run of it, or none): what setFormatThroughout
    // changes in the default it changes in the run alike.
    bool textInDefault_ = true;
    AutoSize autoSize_ = AutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool embedFonts_ = false;
    std::string antiAliasType_ = "normal";
    // The layout: what settle() brings up to date.
    mutable bool pending_ = false;
    mutable double boxWidth_ = 100;
    mutable double boxHeight_ = 100;
    mutable double textWidth_ = 0;
    mutable double textHeight_ = 0;
    mutable Lines lines_;
    std::shared_ptr<const FontMetrics> metrics_ = FontMetrics::defaults();
};

}  // namespace rt::text
