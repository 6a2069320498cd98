#include "rt/text/TextField.h"

#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"
#include "rt/text/HtmlReader.h"
#include "rt/text/HtmlWriter.h"
#include "rt/text/Utf32.h"

#include <algorithm>
#include <optional>

namespace rt::text {

TextField::TextField(Runtime& runtime) : DisplayObject(runtime) { invalidate(); }

TextField::~TextField() { runtime().ticker().forgetLayout(*this); }

std::string TextField::text() const { return toUtf8(text_); }

void TextField::setText(std::string_view text) {
    assignUtf32(text_, text);
    formats_.assign(text_.size(), default_);
    textInDefault_ = true;
    invalidate();
}

std::string TextField::htmlText() const { return HtmlWriter::write(text_, formats_.runs()); }

void TextField::setHtmlText(std::string_view html) {
    auto styled = HtmlReader::parse(html, *default_.size);
    text_ = std::move(styled.text);
    formats_.clear();
    // Markup runs that differ only in values the default has already become one run here.
    for (const auto& run : styled.runs) formats_.append(run.length(), default_.overlaid(run.format));
    textInDefault_ = text_.empty();
    invalidate();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // No character takes it, but an empty text and an empty last line are measured with it.
    const bool measured = text_.empty() || (multiline_ && text_.back() == U'\n');
    if (!default_.overlay(format)) return;
    if (!text_.empty()) textInDefault_ = false;
    if (measured) invalidate();
}

void TextField::setFormatThroughout(const TextFormat& format) {
    if (!textInDefault_) {
        setDefaultTextFormat(format);
        setTextFormat(format);
        // A complete format leaves the default and every run equal to it, so one run.
        textInDefault_ = format.complete();
        return;
    }
    const TextFormat::Members changed = default_.overlayChanges(format);
    if (changed == 0) return;
    formats_.takeValues(default_, changed);
    invalidate();
}

TextFormat TextField::getTextFormat(std::size_t begin, std::size_t end) const {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    if (begin == end) return default_;
    return formats_.common(begin, end);
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    // Layout depends only on the text, its formats and the box: nothing changed, nothing moves.
    if (!formats_.overlay(begin, end, format)) return;
    textInDefault_ = false;
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize) {
    // A field that starts moving grows from the box its text had so far: only a left
    // auto-size's layout changes the box width that growth is counted from.
    if (moves(autoSize, multiline_, wordWrap_)) settle();
    autoSize_ = autoSize;
    invalidate();
}

void TextField::setMultiline(bool on) {
    multiline_ = on;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    invalidate();
}

void TextField::setEmbedFonts(bool on) {
    embedFonts_ = on;
    invalidate();
}

void TextField::setAntiAliasType(std::string_view type) {
    if (type != "normal" && type != "advanced") {
        throw ArgumentError("antiAliasType must be \"normal\" or \"advanced\", not \"" + std::string(type) + "\"");
    }
    antiAliasType_ = type;
}

void TextField::setWidth(double width) {
    boxWidth_ = std::max(0.0, width);
    invalidate();
}

void TextField::setHeight(double height) {
    boxHeight_ = std::max(0.0, height);
    invalidate();
}

std::string TextField::lineText(std::size_t line) const {
    settle();
    if (line >= lines_.size()) throw ArgumentError("line index out of range");
    return toUtf8(std::u32string_view(text_).substr(lines_[line].begin, lines_[line].end - lines_[line].begin));
}

void TextField::setMetrics(std::shared_ptr<const FontMetrics> metrics) {
    metrics_ = metrics ? std::move(metrics) : FontMetrics::defaults();
    invalidate();
}

const TextFormat& TextField::formatOfRun(std::size_t run) const {
    return run < formats_.runs().size() ? formats_.runs()[run].format : default_;
}

namespace {

// A run's own values, as the layout reads them.
struct OwnValues {
    template <class T>
    const T& operator()(const TextFormat& format, std::optional<T> TextFormat::*value) const {
        return *(format.*value);
    }
};

// The values a format sets in place of the run's own, as a measurement reads them.
struct OverlaidValues {
    const TextFormat& over;
    template <class T>
    const T& operator()(const TextFormat& format, std::optional<T> TextFormat::*value) const {
        return over.*value ? *(over.*value) : *(format.*value);
    }
};

}  // namespace

template <class Values>
GlyphStyle TextField::glyphStyle(const TextFormat& f, const Values& values) const {
    return {values(f, &TextFormat::font), values(f, &TextFormat::size), values(f, &TextFormat::bold),
            values(f, &TextFormat::italic), embedFonts_};
}

// Summed in the order the lines come, so that a measurement and a layout agree to the bit.
void TextField::Extent::add(const Line& line) {
    if (lines > 0) height += last.height + last.leading;
    width = std::max(width, line.width);
    last = line;
    ++lines;
}

double TextField::Extent::textHeight() const { return lines > 0 ? height + last.height : 0; }

// Greedy wrap: a line breaks after a space or next to a wide character; a word longer than
// the line is broken between characters.
template <class Values>
void TextField::layoutParagraph(std::size_t begin, std::size_t end, bool wrap, const Values& values,
                                Extent& extent, Lines* lines) const {
    const auto& runs = formats_.runs();
    std::size_t lineRun = formats_.runAt(begin);
    const TextFormat& first = formatOfRun(lineRun);
    const double room = boxWidth_ - 2 * kGutter - values(first, &TextFormat::leftMargin) -
                        values(first, &TextFormat::rightMargin);
    const double indent = values(first, &TextFormat::indent);
    std::size_t lineBegin = begin;
    bool firstLine = true;
    while (true) {
        const double limit = room - (firstLine ? indent : 0);
        double width = 0;
        std::size_t i = lineBegin;
        std::size_t breakAt = lineBegin;  // a break point inside the line, if any
        double widthAtBreak = 0;
        bool full = false;
        // Each run's characters are measured with its one format.
        for (std::size_t r = lineRun; i < end && !full; ++r) {
            const GlyphStyle style = glyphStyle(runs[r].format, values);
            const double spacing = values(runs[r].format, &TextFormat::letterSpacing);
            for (const std::size_t stop = std::min(runs[r].end, end); i < stop; ++i) {
                const double w = metrics_->advance(text_[i], style) + spacing;
                if (wrap && i > lineBegin && width + w > limit) {
                    full = true;
                    break;
                }
                width += w;
                if (!wrap) continue;
                const bool wideHere = FontMetrics::isWide(text_[i]);
                const bool wideNext = i + 1 < end && FontMetrics::isWide(text_[i + 1]);
                if (text_[i] == U' ' || wideHere || wideNext) {
                    breakAt = i + 1;
                    widthAtBreak = width;
                }
            }
        }
        Line line{lineBegin, i, width, 0, 0};
        if (full && breakAt > lineBegin) {
            line.end = breakAt;
            line.width = widthAtBreak;
        }
        measureLine(line, lineRun, values);
        extent.add(line);
        if (lines != nullptr) lines->push_back(line);
        if (line.end >= end) break;
        lineBegin = line.end;
        lineRun = formats_.runAt(lineBegin);
        firstLine = false;
    }
}

// A line is as tall as its tallest run, with the largest leading among them; an empty line
// takes the format of the character that ends it.
template <class Values>
void TextField::measureLine(Line& line, std::size_t firstRun, const Values& values) const {
    if (line.begin == line.end) {
        const TextFormat& f = formatOfRun(firstRun);
        line.height = metrics_->lineHeight(glyphStyle(f, values));
        line.leading = values(f, &TextFormat::leading);
        return;
    }
    const auto& runs = formats_.runs();
    for (std::size_t r = firstRun; r < runs.size() && runs[r].begin < line.end; ++r) {
        line.height = std::max(line.height, metrics_->lineHeight(glyphStyle(runs[r].format, values)));
        line.leading = std::max(line.leading, values(runs[r].format, &TextFormat::leading));
    }
}

template <class Values>
TextField::Extent TextField::measure(const Values& values, Lines* lines) const {
    Extent extent;
    if (!multiline_) {
        layoutParagraph(0, text_.size(), false, values, extent, lines);
    } else {
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = std::min(text_.find(U'\n', begin), text_.size());
            layoutParagraph(begin, end, wordWrap_, values, extent, lines);
            if (end == text_.size()) break;
            begin = end + 1;
        }
    }
    return extent;
}

template <class Values>
TextField::Box TextField::boxFor(const Extent& extent, const Values& values) const {
    Box box{x(), boxWidth_, boxHeight_};
    if (autoSize_ == AutoSize::None) return box;
    box.height = (text_.empty() ? metrics_->lineHeight(glyphStyle(default_, values)) : extent.textHeight()) + 2 * kGutter;
    if (wordWrap_ && multiline_) return box;  // wrapped text keeps its width and grows downwards
    const double newWidth = extent.width + 2 * kGutter;
    const double grow = (newWidth - boxWidth_) * scaleX();
    if (autoSize_ == AutoSize::Center) box.x -= grow / 2;
    if (autoSize_ == AutoSize::Right) box.x -= grow;
    box.width = newWidth;
    return box;
}

void TextField::invalidate() {
    if (movesWhenLaidOut()) {
        layout();
        return;
    }
    if (pending_) return;
    pending_ = true;
    runtime().ticker().awaitLayout(*this);
}

bool TextField::movesWhenLaidOut() const { return moves(autoSize_, multiline_, wordWrap_); }

bool TextField::moves(AutoSize autoSize, bool multiline, bool wordWrap) {
    return (autoSize == AutoSize::Center || autoSize == AutoSize::Right) && !(wordWrap && multiline);
}

double TextField::layOut() const {
    pending_ = false;
    lines_.clear();
    const Extent extent = measure(OwnValues{}, &lines_);
    textWidth_ = extent.width;
    textHeight_ = text_.empty() ? 0 : extent.textHeight();
    const Box box = boxFor(extent, OwnValues{});
    boxWidth_ = box.width;
    boxHeight_ = box.height;
    return box.x;
}

double TextField::widthWith(const TextFormat& format) const {
    const OverlaidValues values{format};
    const Box box = boxFor(measure(values, nullptr), values);
    // Where the box stands cannot change its width on the parent.
    return display::Matrix::compose(0, 0, scaleX(), scaleY(), rotation())
        .apply(display::Rect{0, 0, box.width, box.height})
        .width;
}

}  // namespace rt::text
