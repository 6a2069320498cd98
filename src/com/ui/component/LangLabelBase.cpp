/*
 * Replaces the text field placed in a symbol by one of the label's own and keeps that field's size
 * and format. The setters for spacing, size, colour and alignment change format_ and ask for
 * updateText(), which DeferredUpdate runs once at the next render however many of them were
 * called. Size, text and font name reach the field at once.
 */
#include "com/ui/component/LangLabelBase.h"

#include "LangEvent.h"
#include "com/ui/component/ColorText.h"
#include "com/ui/component/ShownRoot.h"
#include "com/ui/component/SymbolPart.h"
#include "com/ui/component/TextFormatClone.h"

namespace com::ui::component {

LangLabelBase::LangLabelBase(rt::Runtime& runtime, Symbol symbol, std::optional<double> width,
                             std::optional<double> height)
    : Sprite(runtime) {
    // Must come first: the bounds and the `tf` part read below come from what is drawn here.
    symbol.drawOnto(*this);
    // The placed size is read before the scale goes back to 1: the drawn size, not the
    // overridden width(), which answers the recorded one.
    const auto placed = bounds();
    // A symbol 100 wide placed at scale 2 is recorded as 200 and goes back to scale 1, so the text
    // gets more room and is not stretched.
    width_ = width.value_or(placed.width);
    height_ = height.value_or(placed.height);
    setScaleX(1);
    setScaleY(1);

    placed_ = requirePart<rt::text::TextField>(symbol.className, *this, *this, "tf", "text field");
    format_ = cloneTextFormat(placed_->defaultTextFormat());

    shown_ = std::make_shared<rt::text::TextField>(runtime);
    shown_->setMouseEnabled(false);
    shown_->setName(placed_->name());
    shown_->setX(placed_->x());
    shown_->setY(placed_->y());
    shown_->setMultiline(true);
    shown_->setWordWrap(true);
    // In the placed field's place among the parts, not above them.
    addChildAt(shown_, getChildIndex(placed_));
    // Only now, since the index above is looked up through the placed field while it is still a
    // child.
    removeChild(placed_);

    setSize(width_, height_);
    setDoubleClickEnabled(false);

    deferred_.addToStageMethod = [this] {
        if (auto* stage = shownRoot(*this)) stage->dispatchEvent(LangEvent(LangEvent::LANG_OBJ_REGIST, this));
    };
    // Also what makes the registration above happen: the handler has no trigger of its own and
    // runs ahead of the first deferred work.
    callLater(&LangLabelBase::updateText);
}

rt::text::TextFormat LangLabelBase::cloneTextFormat(const rt::text::TextFormat& format) { return cloneFormat(format); }

// The default format serves text set later, the other call the text already in the field; both are
// needed because the label may change before or after its format.
void LangLabelBase::updateText() {
    shown_->setDefaultTextFormat(format_);
    shown_->setTextFormat(format_);
}

void LangLabelBase::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    shown_->setWidth(width);
    shown_->setHeight(height);
}

void LangLabelBase::setWidth(double width) {
    width_ = width;
    shown_->setWidth(width);
}

void LangLabelBase::setHeight(double height) {
    height_ = height;
    shown_->setHeight(height);
}

std::string LangLabelBase::label() const { return shown_->text(); }

// Set as HTML, while label() answers the field's plain text, so the two need not match.
void LangLabelBase::setLabel(std::string label) { shown_->setHtmlText(label); }

void LangLabelBase::setTextSpace(double space) {
    if (space == textSpace_) return;
    textSpace_ = space;
    format_.letterSpacing = space;
    callLater(&LangLabelBase::updateText);
}

void LangLabelBase::setLineSpace(double space) {
    if (space == lineSpace_) return;
    lineSpace_ = space;
    format_.leading = space;
    callLater(&LangLabelBase::updateText);
}

double LangLabelBase::fontSize() const { return format_.size.value_or(0); }

void LangLabelBase::setFontSize(double size) {
    // An unset size equals no number, so the first call goes through even for 0, the value
    // fontSize() answers for an unset size.
    if (format_.size == size) return;
    format_.size = size;
    callLater(&LangLabelBase::updateText);
}

void LangLabelBase::setFontColor(std::string color) {
    if (color == fontColor_) return;
    fontColor_ = std::move(color);
    const auto value = readColorText(fontColor_);
    // The text is already recorded, so fontColor() answers it although the colour in use stays.
    if (!value) return;
    format_.color = *value;
    callLater(&LangLabelBase::updateText);
}

void LangLabelBase::setTextAlign(std::string align) {
    if (align == textAlign_) return;
    textAlign_ = std::move(align);
    format_.align = textAlign_;
    callLater(&LangLabelBase::updateText);
}

void LangLabelBase::setFontName(const std::string& fontName, int, bool embedded, const std::string& antiAliasType) {
    format_.font = fontName;
    shown_->setEmbedFonts(embedded);
    if (!antiAliasType.empty()) shown_->setAntiAliasType(antiAliasType);
    // Applied without waiting, along with whatever the other setters have changed in format_ so
    // far; a deferred run still pending merely applies it again.
    updateText();
}

}  // namespace com::ui::component
