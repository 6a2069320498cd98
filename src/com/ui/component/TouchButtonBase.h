#pragma once

#include "com/ui/component/ButtonEffects.h"
#include "com/ui/component/DeferredUpdate.h"
#include "com/ui/component/PressFeedback.h"
#include "com/ui/component/Symbol.h"
#include "rt/display/Clip.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/text/TextFormat.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace com::ui::component {

// The base of every touch button. The derived class supplies the drawn symbol: a clip `cont`
// holding the background clip `bg` (one frame per style) and the text fields `tf` and
// `shadowTf`. The button stretches the background to its width, lays its label out at the next
// render (shrinking it and, if need be, widening itself over three frames until it fits), shows
// an optional number prefix and icon, and announces itself to the language manager.
//
// A button is whole when made: its constructor adds the drawn symbol to it. Every property p
// has p() and setP(value).
class TouchButtonBase : public rt::display::Sprite {
public:
    static inline bool isAR = false;
    static inline bool inCallLaterPhase = false;

    static constexpr double kNominalHeight = 72;
    static constexpr double kBodyHeight = 60;

    // A button of this class alone has no symbol: constructing one raises the missing-part error.
    explicit TouchButtonBase(rt::Runtime& runtime, std::optional<double> width = {},
                             std::optional<double> height = {}, std::string label = "", int fontSize = 30,
                             int bgType = 1);

    // The button's class name, as its symbol gives it.
    const std::string& className() const { return className_; }

    // The text that `tf` shows; assigning records the text and requests a layout when it differs
    // from the recorded one.
    std::string label() const;
    void setLabel(std::string label);
    std::string num() const;
    void setNum(std::string num);
    double textSpace() const { return textSpace_; }
    void setTextSpace(double space);
    // The size in the default format of `tf`: the current size after any shrinking.
    int fontSize() const;
    void setFontSize(int size);
    int minFontSize() const { return minFontSize_; }
    void setMinFontSize(int size) { minFontSize_ = size; }
    const std::string& textAlign() const { return textAlign_; }
    void setTextAlign(std::string align);
    int textOffsetLeft() const { return textOffsetLeft_; }
    void setTextOffsetLeft(int offset);
    int textOffsetRight() const { return textOffsetRight_; }
    void setTextOffsetRight(int offset);
    const std::string& langId() const { return langId_; }
    void setLangId(std::string id);
    int fontType() const { return fontType_; }
    void setFontName(const std::string& fontName, int fontType = 0, bool embedded = false,
                     const std::string& antiAliasType = "");
    int bgType() const { return bgType_; }
    void setBgType(int type);
    bool isAutoBtnSize() const { return isAutoBtnSize_; }
    void setIsAutoBtnSize(bool on) { isAutoBtnSize_ = on; }
    bool diffFormat() const { return numFormat_.has_value(); }
    void setDiffFormat(bool on);
    // The number field's own format, or none while diffFormat is off.
    const std::optional<rt::text::TextFormat>& numtextFieldFormat() const { return numFormat_; }
    const std::string& iconClass() const { return iconClass_; }
    // Raises ClassNotFoundError, naming the button's class, for an unknown icon class when the
    // icon is loaded (at once when shown, else at the first run on the display root).
    void setIconClass(std::string name);
    const std::shared_ptr<rt::display::DisplayObject>& icon() const { return icon_; }
    void setIcon(std::shared_ptr<rt::display::DisplayObject> icon);
    int iconOffsetX() const { return iconOffsetX_; }
    void setIconOffsetX(int offset);
    int iconOffsetY() const { return iconOffsetY_; }
    void setIconOffsetY(int offset);
    // Called after each placing of the texts and each widening.
    const std::function<void()>& autoRefreshCall() const { return autoRefreshCall_; }
    void setAutoRefreshCall(std::function<void()> call) { autoRefreshCall_ = std::move(call); }
    // For the language manager; the button never reads or changes them.
    int langIdCount() const { return langIdCount_; }
    void setLangIdCount(int count) { langIdCount_ = count; }
    bool isSetFont() const { return isSetFont_; }
    void setIsSetFont(bool on) { isSetFont_ = on; }
    // Mouse input of the button and of all its children; the look does not change.
    bool enabled() const;
    void setEnabled(bool on);

    double scale() const { return scale_; }
    void setScale(double scale);
    // The height is not used.
    void setSize(double width, double height);
    // The display object's own accessors, overridden so that every road reaches these rules.
    double width() const override { return displayWidth_; }
    void setWidth(double width) override;
    double height() const override { return kNominalHeight * scale_; }
    // Assigning a height has no effect.
    void setHeight(double) override {}
    double innerWidth() const { return innerWidth_; }
    // The height the shine is centred in: the one taken at construction (given or placed),
    // 72 x scale once a scale is applied.
    double heightValue() const { return heightValue_; }

    // 0 none, 1 and 2 glow, shine and stars (two art variants), 3 reflection.
    int glowType() const { return effects_.glowType(); }
    void setGlowType(int type) { effects_.setGlowType(type); }
    const ButtonEffects& effects() const { return effects_; }
    // On for 0.5 s after a press has started its animation.
    bool pressLocked() const { return press_.locked(); }

    void resetFontSize();

    const std::shared_ptr<rt::display::Clip>& container() const { return cont_; }
    const std::shared_ptr<rt::display::Clip>& background() const { return bg_; }
    const std::shared_ptr<rt::text::TextField>& textField() const { return tf_; }
    const std::shared_ptr<rt::text::TextField>& shadowTextField() const { return shadowTf_; }
    const std::shared_ptr<rt::text::TextField>& numTextField() const { return numTf_; }
    const std::shared_ptr<rt::text::TextField>& numShadowTextField() const { return numShadowTf_; }
    // The label format itself: changes made to it show at the next layout.
    rt::text::TextFormat& textFieldFormat() { return labelFormat_; }
    const rt::text::TextFormat& shadowFormat() const { return shadowFormat_; }

    static rt::text::TextFormat cloneTextFormat(const rt::text::TextFormat& format);

protected:
    TouchButtonBase(Symbol symbol, rt::Runtime& runtime, std::optional<double> width, std::optional<double> height,
                    std::string label, int fontSize, int bgType);

    void callLater(void (TouchButtonBase::*method)()) { deferred_.callLater(method); }
    std::function<void()>& addToStageMethod() { return deferred_.addToStageMethod; }

    // A tap on `bg`: where press feedback starts.
    void onBgTap(rt::events::Event& event);

private:
    void layout();
    void applyMeasuredFormats();
    void applyShadowFormats();
    void fit();
    // A size and what the label and number need at it.
    struct Measured {
        int size;
        double need;
    };
    // The largest size that fits, between one that fits and one that does not.
    int largestFitting(Measured fits, Measured tooLarge) const;
    void placeTexts();
    void startWidening();
    void onWideningFrame();
    double numberWidth() const;
    double room() const;
    double need() const;
    double needAt(double size) const;
    void redraw();
    void loadIcon();
    void placeIcon();
    void removeIcon();
    void announceOnRoot();

    std::string className_;
    DeferredUpdate<TouchButtonBase> deferred_{*this, inCallLaterPhase};
    std::shared_ptr<rt::display::Clip> cont_;
    std::shared_ptr<rt::display::Clip> bg_;
    std::shared_ptr<rt::text::TextField> tf_;
    std::shared_ptr<rt::text::TextField> shadowTf_;
    std::shared_ptr<rt::text::TextField> numShadowTf_;
    std::shared_ptr<rt::text::TextField> numTf_;
    rt::text::TextFormat labelFormat_;
    rt::text::TextFormat shadowFormat_;
    std::optional<rt::text::TextFormat> numFormat_;
    std::optional<rt::text::TextFormat> numShadowFormat_;

    std::string label_;
    std::string num_;
    double textSpace_ = 5;
    int fontSize_ = 30;
    int constructionFontSize_ = 30;
    int minFontSize_ = 22;
    std::string textAlign_ = "center";
    int textOffsetLeft_ = 0;
    int textOffsetRight_ = 0;
    std::string langId_;
    int fontType_ = 0;
    int bgType_ = 1;
    bool isAutoBtnSize_ = true;
    std::string iconClass_;
    std::shared_ptr<rt::display::DisplayObject> icon_;
    int iconOffsetX_ = 0;
    int iconOffsetY_ = 0;
    std::function<void()> autoRefreshCall_;
    int langIdCount_ = 0;
    bool isSetFont_ = false;

    double displayWidth_ = 0;
    double innerWidth_ = 0;
    double scale_ = 1;
    double heightValue_ = kNominalHeight;
    int wideningFrames_ = 0;
    std::optional<rt::events::ListenerId> wideningListener_;
    ButtonEffects effects_{*this};
    PressFeedback press_{runtime()};
};

}  // namespace com::ui::component
