#include "rt/text/TextField.h"

#include "rt/errors/ArgumentError.h"
#include "rt/text/HtmlReader.h"
#include "rt/text/HtmlWriter.h"
#include "rt/text/Utf32.h"

#include <algorithm>

namespace rt::text {

TextField::TextField(Runtime& runtime) : DisplayObject(runtime) { layout(); }

std::string TextField::text() const { return toUtf8(text_); }

void TextField::setText(std::string_view text) {
    assignUtf32(text_, text);
    formats_.assign(text_.size(), default_);
    layout();
}

std::string TextField::htmlText() const { return HtmlWriter::write(text_, formats_.runs()); }

void TextField::setHtmlText(std::string_view html) {
    auto styled = HtmlReader::parse(html, *default_.size);
    text_ = std::move(styled.text);
    formats_.clear();
    // Markup runs that differ only in values the default has already become one run here.
    for (const auto& run : styled.runs) formats_.append(run.length(), default_.overlaid(run.format));
    layout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // No character takes it, but an empty text and an empty last line are measured with it.
    const bool measured = text_.empty() || (multiline_ && text_.back() == U'\n');
    if (default_.overlay(format) && measured) layout();
}

TextFormat TextField::getTextFormat(std::size_t begin, std::size_t end) const {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    if (begin == end) return default_;
    return formats_.common(begin, end);
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    // Layout depends only on the text, its formats and the box: nothing changed, nothing moves.
    if (formats_.overlay(begin, end, format)) layout();
}

void TextField::setAutoSize(AutoSize autoSize) {
    autoSize_ = autoSize;
    layout();
}

void TextField::setMultiline(bool on) {
    multiline_ = on;
    layout();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    layout();
}

void TextField::setEmbedFonts(bool on) {
    embedFonts_ = on;
    layout();
}

void TextField::setAntiAliasType(std::string_view type) {
    if (type != "normal" && type != "advanced") {
        throw ArgumentError("antiAliasType must be \"normal\" or \"advanced\", not \"" + std::string(type) + "\"");
    }
    antiAliasType_ = type;
}

void TextField::setWidth(double width) {
    boxWidth_ = std::max(0.0, width);
    layout();
}

void TextField::setHeight(double height) {
    boxHeight_ = std::max(0.0, height);
    layout();
}

std::string TextField::lineText(std::size_t line) const {
    if (line >= lines_.size()) throw ArgumentError("line index out of range");
    return toUtf8(std::u32string_view(text_).substr(lines_[line].begin, lines_[line].end - lines_[line].begin));
}

void TextField::setMetrics(std::shared_ptr<const FontMetrics> metrics) {
    metrics_ = metrics ? std::move(metrics) : FontMetrics::defaults();
    layout();
}

const TextFormat& TextField::formatOfRun(std::size_t run) const {
    return run < formats_.runs().size() ? formats_.runs()[run].format : default_;
}

GlyphStyle TextField::glyphStyle(const TextFormat& f) const {
    return {*f.font, *f.size, *f.bold, *f.italic, embedFonts_};
}

// Greedy wrap: a line breaks after a space or next to a wide character; a word longer than
// the line is broken between characters.
void TextField::layoutParagraph(std::size_t begin, std::size_t end, bool wrap) {
    const auto& runs = formats_.runs();
    std::size_t lineRun = formats_.runAt(begin);
    const TextFormat& first = formatOfRun(lineRun);
    const double room = boxWidth_ - 2 * kGutter - *first.leftMargin - *first.rightMargin;
    std::size_t lineBegin = begin;
    bool firstLine = true;
    while (true) {
        const double limit = room - (firstLine ? *first.indent : 0);
        double width = 0;
        std::size_t i = lineBegin;
        std::size_t breakAt = lineBegin;  // a break point inside the line, if any
        double widthAtBreak = 0;
        bool full = false;
        // Each run's characters are measured with its one format.
        for (std::size_t r = lineRun; i < end && !full; ++r) {
            const GlyphStyle style = glyphStyle(runs[r].format);
            const double spacing = *runs[r].format.letterSpacing;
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
        measureLine(line, lineRun);
        lines_.push_back(line);
        if (line.end >= end) break;
        lineBegin = line.end;
        lineRun = formats_.runAt(lineBegin);
        firstLine = false;
    }
}

// A line is as tall as its tallest run, with the largest leading among them; an empty line
// takes the format of the character that ends it.
void TextField::measureLine(Line& line, std::size_t firstRun) const {
    if (line.begin == line.end) {
        const TextFormat& f = formatOfRun(firstRun);
        line.height = metrics_->lineHeight(glyphStyle(f));
        line.leading = *f.leading;
        return;
    }
    const auto& runs = formats_.runs();
    for (std::size_t r = firstRun; r < runs.size() && runs[r].begin < line.end; ++r) {
        line.height = std::max(line.height, metrics_->lineHeight(glyphStyle(runs[r].format)));
        line.leading = std::max(line.leading, *runs[r].format.leading);
    }
}

void TextField::layout() {
    lines_.clear();
    if (!multiline_) {
        layoutParagraph(0, text_.size(), false);
    } else {
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = std::min(text_.find(U'\n', begin), text_.size());
            layoutParagraph(begin, end, wordWrap_);
            if (end == text_.size()) break;
            begin = end + 1;
        }
    }
    textWidth_ = 0;
    textHeight_ = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        textWidth_ = std::max(textWidth_, lines_[k].width);
        textHeight_ += lines_[k].height + (k + 1 < lines_.size() ? lines_[k].leading : 0);
    }
    if (text_.empty()) textHeight_ = 0;
    if (autoSize_ == AutoSize::None) return;
    const double newHeight =
        (text_.empty() ? metrics_->lineHeight(glyphStyle(default_)) : textHeight_) + 2 * kGutter;
    boxHeight_ = newHeight;
    if (wordWrap_ && multiline_) return;  // wrapped text keeps its width and grows downwards
    const double newWidth = textWidth_ + 2 * kGutter;
    const double grow = (newWidth - boxWidth_) * scaleX();
    if (autoSize_ == AutoSize::Center) setX(x() - grow / 2);
    if (autoSize_ == AutoSize::Right) setX(x() - grow);
    boxWidth_ = newWidth;
}

}  // namespace rt::text
