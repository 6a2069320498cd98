#include "rt/text/TextField.h"

#include "rt/errors/ArgumentError.h"
#include "rt/text/HtmlText.h"
#include "rt/text/Utf32.h"

#include <algorithm>

namespace rt::text {

TextField::TextField(Runtime& runtime) : DisplayObject(runtime) { layout(); }

std::string TextField::text() const { return toUtf8(text_); }

void TextField::setText(std::string_view text) {
    text_ = toUtf32(text);
    formats_.assign(text_.size(), default_);
    layout();
}

std::string TextField::htmlText() const { return HtmlText::write(text_, formats_); }

void TextField::setHtmlText(std::string_view html) {
    auto styled = HtmlText::parse(html, *default_.size);
    text_ = std::move(styled.text);
    formats_.clear();
    formats_.reserve(text_.size());
    for (const auto& overlay : styled.formats) formats_.push_back(default_.overlaid(overlay));
    layout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) { default_ = default_.overlaid(format); }

TextFormat TextField::getTextFormat(std::size_t begin, std::size_t end) const {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    if (begin == end) return default_;
    TextFormat shared = formats_[begin];
    for (std::size_t i = begin + 1; i < end; ++i) shared = shared.common(formats_[i]);
    return shared;
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    if (begin > end || end > text_.size()) throw ArgumentError("text range out of bounds");
    for (std::size_t i = begin; i < end; ++i) formats_[i] = formats_[i].overlaid(format);
    layout();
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

double TextField::advance(std::size_t i) const {
    const TextFormat& f = formats_[i];
    const GlyphStyle style{*f.font, *f.size, *f.bold, *f.italic, embedFonts_};
    return metrics_->advance(text_[i], style) + *f.letterSpacing;
}

double TextField::lineHeightAt(std::size_t i) const {
    const TextFormat& f = i < formats_.size() ? formats_[i] : default_;
    return metrics_->lineHeight({*f.font, *f.size, *f.bold, *f.italic, embedFonts_});
}

// Greedy wrap: a line breaks after a space or next to a wide character; a word longer than
// the line is broken between characters.
void TextField::layoutParagraph(std::size_t begin, std::size_t end, bool wrap) {
    const TextFormat& first = begin < formats_.size() ? formats_[begin] : default_;
    const double room = boxWidth_ - 2 * kGutter - *first.leftMargin - *first.rightMargin;
    std::size_t lineBegin = begin;
    bool firstLine = true;
    while (true) {
        const double limit = room - (firstLine ? *first.indent : 0);
        double width = 0;
        std::size_t i = lineBegin;
        std::size_t breakAt = lineBegin;  // a break point inside the line, if any
        double widthAtBreak = 0;
        for (; i < end; ++i) {
            const double w = advance(i);
            if (wrap && i > lineBegin && width + w > limit) break;
            width += w;
            const bool wideHere = FontMetrics::isWide(text_[i]);
            const bool wideNext = i + 1 < end && FontMetrics::isWide(text_[i + 1]);
            if (text_[i] == U' ' || wideHere || wideNext) {
                breakAt = i + 1;
                widthAtBreak = width;
            }
        }
        std::size_t lineEnd = i;
        if (i < end && breakAt > lineBegin) {
            lineEnd = breakAt;
            width = widthAtBreak;
        }
        double height = 0, leading = 0;
        for (std::size_t k = lineBegin; k < lineEnd; ++k) {
            height = std::max(height, lineHeightAt(k));
            leading = std::max(leading, *formats_[k].leading);
        }
        if (lineBegin == lineEnd) {
            // An empty line still takes the height of the character that ends it.
            height = lineHeightAt(lineEnd);
            leading = lineEnd < formats_.size() ? *formats_[lineEnd].leading : *default_.leading;
        }
        lines_.push_back({lineBegin, lineEnd, width, height, leading});
        if (lineEnd >= end) break;
        lineBegin = lineEnd;
        firstLine = false;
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
    const double newHeight = (text_.empty() ? lineHeightAt(0) : textHeight_) + 2 * kGutter;
    boxHeight_ = newHeight;
    if (wordWrap_ && multiline_) return;  // wrapped text keeps its width and grows downwards
    const double newWidth = textWidth_ + 2 * kGutter;
    const double grow = (newWidth - boxWidth_) * scaleX();
    if (autoSize_ == AutoSize::Center) setX(x() - grow / 2);
    if (autoSize_ == AutoSize::Right) setX(x() - grow);
    boxWidth_ = newWidth;
}

}  // namespace rt::text
