/*
 * Builds a touch button from its drawn symbol and keeps its background, label, number prefix,
 * shadows and icon in step. The text setters update the fields or the stored formats and ask for a
 * deferred layout, which measures, shrinks, styles and places the texts in that order. If the text
 * is too wide even at the smallest size, a frame listener takes over for up to three frames and
 * may widen the button. Width and scale changes skip the layout and go straight to the background
 * and the effects. What lies inside cont_ is measured in inner units, the display size divided by
 * the scale.
 */
#include "com/ui/component/TouchButtonBase.h"

#include "LangEvent.h"
#include "com/ui/component/ShownRoot.h"
#include "com/ui/component/SymbolPart.h"
#include "com/ui/component/TextFormatClone.h"
#include "rt/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/errors/ClassNotFoundError.h"

#include <algorithm>
#include <cmath>

namespace com::ui::component {
namespace {

struct BackgroundStyle {
    std::uint32_t labelColour;
    int frame;
};

// bgType       label colour  bg frame
BackgroundStyle styleOf(int bgType) {
    // An unlisted type, such as 0 or 9, gets the default style instead of an error.
    switch (bgType) {
        case 1: case 2: case 4: return {0x535050, 4};
        case 3: case 5:         return {0xB25B14, 5};
        case 6:                 return {0x306F21, 6};
        case 7:                 return {0xFFFFFF, 7};
        case 8:                 return {0x535050, 8};
        default:                return {0x333333, 1};
    }
}

std::shared_ptr<rt::text::TextField> makeNumberField(rt::Runtime& runtime, const rt::text::TextField& like,
                                                     const rt::text::TextFormat& format, const char* name) {
    auto field = std::make_shared<rt::text::TextField>(runtime);
    field->setName(name);
    field->setScaleX(like.scaleX());
    field->setDefaultTextFormat(format);
    field->setAutoSize(rt::text::AutoSize::Left);
    return field;
}

}  // namespace

TouchButtonBase::TouchButtonBase(rt::Runtime& runtime, std::optional<double> width, std::optional<double> height,
                                 std::string label, int fontSize, int bgType)
    : TouchButtonBase(Symbol{"TouchButtonBase", nullptr}, runtime, width, height, std::move(label), fontSize, bgType) {}

TouchButtonBase::TouchButtonBase(Symbol symbol, rt::Runtime& runtime, std::optional<double> width,
                                 std::optional<double> height, std::string label, int fontSize, int bgType)
    : Sprite(runtime), className_(std::move(symbol.className)) {
    // The parts have to be children before the lookups below can find them.
    symbol.drawOnto(*this);
    cont_ = requirePart<rt::display::Clip>(className_, *this, *this, "cont", "clip");
    bg_ = requirePart<rt::display::Clip>(className_, *this, *cont_, "bg", "clip");
    tf_ = requirePart<rt::text::TextField>(className_, *this, *cont_, "tf", "text field");
    shadowTf_ = requirePart<rt::text::TextField>(className_, *this, *cont_, "shadowTf", "text field");
    // The drawn fields' formats become the stored ones, so whatever the setters leave alone stays
    // as drawn.
    labelFormat_ = tf_->defaultTextFormat();
    shadowFormat_ = shadowTf_->defaultTextFormat();
    tf_->setAutoSize(rt::text::AutoSize::Left);
    shadowTf_->setAutoSize(rt::text::AutoSize::Left);

    numShadowTf_ = makeNumberField(runtime, *tf_, shadowFormat_, "numShadowTf");
    numTf_ = makeNumberField(runtime, *tf_, labelFormat_, "numTf");
    // Added before the number so that the shadow is drawn beneath it.
    cont_->addChild(numShadowTf_);
    cont_->addChild(numTf_);
    // A text lying over bg_ would otherwise take the tap, and the CLICK listener on bg_ would not
    // run.
    for (rt::text::TextField* field : {tf_.get(), shadowTf_.get(), numShadowTf_.get(), numTf_.get()}) {
        field->setMouseEnabled(false);
    }

    // Needs the stored formats and both number fields, so it cannot move further up.
    setBgType(bgType);

    // Read before the scale goes back to 1: an editor's stretch becomes the display width.
    // The drawn size, not the overridden width(), which answers the display width.
    const auto placed = bounds();
    displayWidth_ = width.value_or(placed.width);
    heightValue_ = height.value_or(placed.height);
    setScaleX(1);
    setScaleY(1);

    fontSize_ = constructionFontSize_ = fontSize;
    labelFormat_.size = shadowFormat_.size = fontSize;
    label_ = std::move(label);

    // Only a given height scales the button: 36 gives 36 / 72 = 0.5, while a height taken from the
    // placed symbol leaves scale_ at 1.
    if (height && *height / kNominalHeight != 1) {
        scale_ = *height / kNominalHeight;
        heightValue_ = kNominalHeight * scale_;
        cont_->setScaleX(scale_);
        cont_->setScaleY(scale_);
    }
    // Comes after the scale is known because it divides by it: a width of 200 at scale 0.5 gives
    // an inner width of 400.
    setSize(displayWidth_, kNominalHeight * scale_);

    setCacheAsBitmap(true);
    setDoubleClickEnabled(false);
    bg_->addEventListener(rt::events::CLICK, [this](rt::events::Event& e) { onBgTap(e); });

    dispatchEvent(LangEvent(LangEvent::LANG_OBJ_REGIST, this));

    deferred_.addToStageMethod = [this] {
        announceOnRoot();
        // An icon class named while the button was off the root was only recorded; it is loaded
        // here.
        if (!iconClass_.empty()) loadIcon();
        effects_.restartAtFirstDisplay();
    };
    callLater(&TouchButtonBase::layout);
}

rt::text::TextFormat TouchButtonBase::cloneTextFormat(const rt::text::TextFormat& format) {
    return cloneFormat(format);
}

void TouchButtonBase::onBgTap(rt::events::Event&) {
    // The test also covers a CLICK dispatched by code and a direct call from a derived class.
    if (!enabled()) return;
    press_.press(cont_, icon_);
}

std::string TouchButtonBase::label() const { return tf_->text(); }

void TouchButtonBase::setLabel(std::string label) {
    if (label == label_) return;
    label_ = std::move(label);
    tf_->setText(label_);
    shadowTf_->setText(label_);
    callLater(&TouchButtonBase::layout);
}

std::string TouchButtonBase::num() const { return numTf_->text(); }

void TouchButtonBase::setNum(std::string num) {
    if (num == num_) return;
    num_ = std::move(num);
    numTf_->setText(num_);
    numShadowTf_->setText(num_);
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::setTextSpace(double space) {
    if (space == textSpace_) return;
    textSpace_ = space;
    labelFormat_.letterSpacing = shadowFormat_.letterSpacing = space;
    // setDiffFormat() sets and clears both number formats together, so testing one is enough for
    // both.
    if (numFormat_) numFormat_->letterSpacing = numShadowFormat_->letterSpacing = space;
    callLater(&TouchButtonBase::layout);
}

int TouchButtonBase::fontSize() const {
    // Read from the field, not from fontSize_, so a newly set size is answered once the layout has
    // applied it. A format without a size gives 0.
    return static_cast<int>(std::lround(tf_->defaultTextFormat().size.value_or(0)));
}

void TouchButtonBase::setFontSize(int size) {
    // fontSize_ also records what fit() shrank to: after 30 has become 26, asking for 30 again
    // counts as a change and is fitted anew.
    if (size == fontSize_) return;
    fontSize_ = size;
    labelFormat_.size = shadowFormat_.size = size;
    if (numFormat_) numFormat_->size = numShadowFormat_->size = size;
    callLater(&TouchButtonBase::layout);
}

// fit() only ever shrinks, so a shorter label does not bring the larger size back; this call does,
// subject to the next fit.
void TouchButtonBase::resetFontSize() { setFontSize(constructionFontSize_); }

void TouchButtonBase::setTextAlign(std::string align) {
    if (align == textAlign_) return;
    textAlign_ = std::move(align);
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::setTextOffsetLeft(int offset) {
    textOffsetLeft_ = offset;
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::setTextOffsetRight(int offset) {
    textOffsetRight_ = offset;
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::setLangId(std::string id) {
    langId_ = std::move(id);
    // There is no test for an unchanged id, so each assignment announces the button again.
    announceOnRoot();
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::announceOnRoot() {
    if (auto* stage = shownRoot(*this)) stage->dispatchEvent(LangEvent(LangEvent::LANG_OBJ_REGIST, this));
}

void TouchButtonBase::setFontName(const std::string& fontName, int fontType, bool embedded,
                                  const std::string& antiAliasType) {
    // The font waits in the formats for the layout, whereas the embedding flags below reach the
    // fields at once.
    labelFormat_.font = shadowFormat_.font = fontName;
    if (numFormat_) numFormat_->font = numShadowFormat_->font = fontName;
    for (const auto& field : {tf_, shadowTf_, numShadowTf_, numTf_}) {
        field->setEmbedFonts(embedded);
        if (embedded && !antiAliasType.empty()) field->setAntiAliasType(antiAliasType);
    }
    fontType_ = fontType;
    callLater(&TouchButtonBase::layout);
}

void TouchButtonBase::setBgType(int type) {
    bgType_ = type;
    shadowTf_->setVisible(false);
    numShadowTf_->setVisible(false);
    const BackgroundStyle style = styleOf(type);
    // Stored in the format as well as shown, so that the next layout, which reapplies the formats,
    // keeps the colour.
    labelFormat_.color = style.labelColour;
    tf_->setTextFormat(labelFormat_);
    if (numFormat_) {
        numFormat_->color = style.labelColour;
        numTf_->setTextFormat(*numFormat_);
    } else {
        numTf_->setTextFormat(labelFormat_);
    }
    bg_->gotoAndStop(style.frame);
}

void TouchButtonBase::setDiffFormat(bool on) {
    if (on) {
        // From here the number has its own format: shrinking in fit() leaves it alone, though the
        // setters for size, spacing, font and background type still write to it.
        numFormat_ = numTf_->defaultTextFormat();
        numShadowFormat_ = numShadowTf_->defaultTextFormat();
        return;
    }
    numFormat_.reset();
    numShadowFormat_.reset();
    numTf_->setFormatThroughout(labelFormat_);
    numShadowTf_->setFormatThroughout(shadowFormat_);
}

bool TouchButtonBase::enabled() const { return mouseEnabled() && mouseChildren(); }

void TouchButtonBase::setEnabled(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

void TouchButtonBase::setScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // The display width stays and the inner width makes up for the scale: 200 wide at 0.5 is 400
    // inside. The scale must not be 0.
    innerWidth_ = displayWidth_ / scale_;
    heightValue_ = kNominalHeight * scale_;
    cont_->setScaleX(scale_);
    cont_->setScaleY(scale_);
    redraw();
}

void TouchButtonBase::setSize(double width, double) {
    displayWidth_ = width;
    innerWidth_ = width / scale_;
    redraw();
}

void TouchButtonBase::setWidth(double width) { setSize(width, height()); }

void TouchButtonBase::redraw() {
    // bg_ lies inside the scaled cont_, so it takes the inner width to cover the display width.
    bg_->setWidth(innerWidth_);
    effects_.redraw();
}

// --- layout -------------------------------------------------------------------------------

// The measured fields take their formats first; smaller sizes are then measured, not applied,
// and the shadows, which nothing measures, take the formats once the size is kept.
void TouchButtonBase::layout() {
    applyMeasuredFormats();
    fit();
    applyShadowFormats();
    placeTexts();
}

void TouchButtonBase::applyMeasuredFormats() {
    tf_->setFormatThroughout(labelFormat_);
    numTf_->setFormatThroughout(numFormat_ ? *numFormat_ : labelFormat_);
}

void TouchButtonBase::applyShadowFormats() {
    shadowTf_->setFormatThroughout(shadowFormat_);
    numShadowTf_->setFormatThroughout(numShadowFormat_ ? *numShadowFormat_ : shadowFormat_);
}

// Tested by the text, since an empty field may still report a width of its own.
double TouchButtonBase::numberWidth() const { return num_.empty() ? 0 : numTf_->width(); }

// An inner width of 250 with a left offset of 10 leaves 190. onWideningFrame() adds the same 50
// and offsets back, so the two must change together.
double TouchButtonBase::room() const { return innerWidth_ - 50 - textOffsetLeft_ - textOffsetRight_; }

double TouchButtonBase::need() const { return tf_->width() + numberWidth(); }

// The label and a number without its own format at the size, as they would be.
double TouchButtonBase::needAt(double size) const {
    rt::text::TextFormat sized;
    sized.size = size;
    // A number with its own format keeps its present width, because shrinking the label does not
    // touch that format.
    const double number = num_.empty() ? 0 : numFormat_ ? numTf_->width() : numTf_->widthWith(sized);
    return tf_->widthWith(sized) + number;
}

// The label and number fields hold the current size already. Stepping down one size at a time
// ends at the largest smaller size that fits, or at the minimum; since text grows with its
// size, the minimum is measured first and the largest fitting size is then searched between it
// and the current one, a few measurements where stepping took one per size.
void TouchButtonBase::fit() {
    const double needNow = need();
    if (needNow <= room()) return;
    int size = fontSize_;
    const bool canShrink = size > minFontSize_;
    const double needMin = canShrink ? needAt(minFontSize_) : needNow;
    if (canShrink && needMin <= room()) {
        size = largestFitting({minFontSize_, needMin}, {size, needNow});
    } else {
        // Gives the minimum when even that is too wide, but leaves a size already below it alone:
        // 20 with a minimum of 22 stays 20.
        size = std::min(size, minFontSize_);
        runtime().trace().write("-----当前文本超框---无法再缩小字体--: " + tf_->text());
        startWidening();
    }
    if (size == fontSize_) return;
    fontSize_ = size;
    labelFormat_.size = shadowFormat_.size = size;
    // The fields must hold the kept size before placeTexts() reads their widths; layout() sees to
    // the shadows next.
    applyMeasuredFormats();
}

// Text grows about in proportion to its size, so the first probes go where the line through the
// two measured ends of the range meets the room (with the default metrics the first is the
// answer and the second confirms it); the range is halved after that, so metrics that grow
// otherwise cost a few probes more, never a different size.
int TouchButtonBase::largestFitting(Measured fits, Measured tooLarge) const {
    constexpr int kInterpolatedProbes = 2;
    const double space = room();
    // With 22 needing 220, 30 needing 300 and a room of 265, the first probe is 22 + floor(0.5625
    // * 8) = 26, which fits at 260. The second is raised to 27, which at 270 does not fit, so 26
    // is the answer.
    for (int probes = 0; tooLarge.size - fits.size > 1; ++probes) {
        int probe = fits.size + (tooLarge.size - fits.size) / 2;
        if (probes < kInterpolatedProbes) {
            // fits.need <= space < tooLarge.need holds on every pass, so the divisor is above 0.
            // The clamp keeps the probe strictly between the ends, so each pass narrows the range.
            const double share = (space - fits.need) / (tooLarge.need - fits.need);
            probe = std::clamp(fits.size + static_cast<int>(std::floor(share * (tooLarge.size - fits.size))),
                               fits.size + 1, tooLarge.size - 1);
        }
        const Measured measured{probe, needAt(probe)};
        (measured.need <= space ? fits : tooLarge) = measured;
    }
    return fits.size;
}

void TouchButtonBase::startWidening() {
    // A layout that overflows again while widening is under way must not add a second listener.
    if (wideningListener_) return;
    wideningListener_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::events::Event&) { onWideningFrame(); });
}

void TouchButtonBase::onWideningFrame() {
    runtime().trace().write("------refreshBtnSize");
    if (isAutoBtnSize_) {
        // The inner width needed, turned into display units: a label of 200 with no number or
        // offsets needs 250 inside, which is 125 at scale 0.5.
        setSize((tf_->width() + numberWidth() + 50 + textOffsetLeft_ + textOffsetRight_) * scale_, height());
        if (autoRefreshCall_) autoRefreshCall_();
    }
    applyMeasuredFormats();
    applyShadowFormats();
    placeTexts();
    // Just after a widening the room about equals the need, so it is usually the count of three
    // that ends the run. With isAutoBtnSize_ off the width stays and the count ends it too.
    if (need() < room() || ++wideningFrames_ >= 3) {
        // Cleared so that the next overflow gets its full three frames.
        wideningFrames_ = 0;
        removeEventListener(*wideningListener_);
        wideningListener_.reset();
    }
}

void TouchButtonBase::placeTexts() {
    const double inner = innerWidth_;
    const double left = textOffsetLeft_, right = textOffsetRight_;
    const double numberX = 25 + left;
    const double nw = numberWidth();
    const double labelWidth = tf_->width();
    // An alignment other than these three leaves both x positions as they were.
    if (textAlign_ == "left") {
        numTf_->setX(numberX);
        tf_->setX(numberX + nw);
    } else if (textAlign_ == "center") {
        numTf_->setX(numberX);
        // Centres the label in what the number leaves: inner width 400, number 40 and label 200
        // without offsets give 40 + 160 / 2 = 120.
        tf_->setX(nw + (inner - left - right - labelWidth - nw) / 2 + left);
    } else if (textAlign_ == "right") {
        numTf_->setX(numberX);
        tf_->setX(inner - labelWidth - 25 - right - 5);
    }
    // Smaller text starts lower to stay centred on the same line: size 30 gives 14 and size 22
    // gives 18, each 9 more for font type 1.
    const double y = 13 + (32 - fontSize_) / 2.0 + (fontType_ == 1 ? 9 : 0);
    tf_->setY(y);
    numTf_->setY(y);
    shadowTf_->setX(tf_->x());
    shadowTf_->setY(tf_->y() + 2);
    numShadowTf_->setX(numTf_->x());
    numShadowTf_->setY(numTf_->y() + 2);
    if (autoRefreshCall_) autoRefreshCall_();
}

// --- icon ---------------------------------------------------------------------------------

void TouchButtonBase::setIconClass(std::string name) {
    if (name == iconClass_) return;
    iconClass_ = std::move(name);
    // The old icon goes even when the new one has to wait for the button to be shown.
    removeIcon();
    if (iconClass_.empty()) return;
    if (shownRoot(*this)) loadIcon();
}

void TouchButtonBase::loadIcon() {
    // An icon that is already loaded is kept, and only added and placed again.
    if (!icon_) {
        const auto& classes = runtime().classes();
        // Checked first so that the error can name the button's class. It also means that the
        // catch below deals with a known name that create() cannot make, which is then tried as a
        // bitmap.
        if (!classes.hasClass(iconClass_)) {
            throw rt::ClassNotFoundError(className() + ": unknown icon class \"" + iconClass_ + "\" of library \"" +
                                         classes.library() + "\"");
        }
        try {
            icon_ = classes.create(iconClass_, runtime());
        } catch (const rt::ClassNotFoundError&) {
            icon_ = std::make_shared<rt::display::Bitmap>(runtime(), classes.createBitmap(iconClass_));
        }
        icon_->setMouseEnabled(false);
        if (auto container = std::dynamic_pointer_cast<rt::display::Container>(icon_)) {
            container->setMouseChildren(false);
        }
    }
    // The icon is a child of the button, not of cont_, so the scale of cont_ does not reach it and
    // press() has to animate it separately.
    addChild(icon_);
    placeIcon();
}

void TouchButtonBase::setIcon(std::shared_ptr<rt::display::DisplayObject> icon) {
    removeIcon();
    // Cleared so that the deferred stage step does not load a class over this icon, and so that
    // naming the former class again counts as a change.
    iconClass_.clear();
    icon_ = std::move(icon);
    if (!icon_) return;
    if (icon_->mouseEnabled()) icon_->setMouseEnabled(false);
    addChild(icon_);
    placeIcon();
}

void TouchButtonBase::removeIcon() {
    // Other code may have given the icon a new parent, and then it is not this button's to remove.
    if (icon_ && icon_->isChildOf(this)) removeChild(icon_);
    icon_.reset();
}

void TouchButtonBase::placeIcon() {
    if (!icon_) return;
    icon_->setX(iconOffsetX_);
    // Centred in the body height of 60, not the nominal 72: an icon 40 high sits at 10 plus the
    // offset.
    icon_->setY((kBodyHeight - icon_->height()) / 2 + iconOffsetY_);
}

void TouchButtonBase::setIconOffsetX(int offset) {
    iconOffsetX_ = offset;
    placeIcon();
}

void TouchButtonBase::setIconOffsetY(int offset) {
    iconOffsetY_ = offset;
    placeIcon();
}

}  // namespace com::ui::component
