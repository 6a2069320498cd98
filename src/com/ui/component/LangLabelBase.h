#pragma once

#include "com/ui/component/DeferredUpdate.h"
#include "com/ui/component/Symbol.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>

namespace com::ui::component {

// A localised, multi-line, word-wrapping label set as HTML. Its symbol holds a text field `tf`
// that gives the label its place and starting format; the label shows a field of its own in
// its stead. It announces itself to the language manager at its first deferred run on the
// display root. A label is whole when made: its constructor adds the drawn parts to it.
class LangLabelBase : public rt::display::Sprite {
public:
    static inline bool isAR = false;
    static inline bool inCallLaterPhase = false;

    LangLabelBase(rt::Runtime& runtime, Symbol symbol, std::optional<double> width = {},
                  std::optional<double> height = {});

    void updateText();
    const std::shared_ptr<rt::text::TextField>& textField() const { return shown_; }
    // The placed field, no longer shown.
    const std::shared_ptr<rt::text::TextField>& tf() const { return placed_; }

    void setSize(double width, double height);
    // The display object's own accessors, overridden: the label's size is its shown field's.
    double width() const override { return width_; }
    void setWidth(double width) override;
    double height() const override { return height_; }
    void setHeight(double height) override;

    std::string label() const;
    void setLabel(std::string label);
    double textSpace() const { return textSpace_; }
    void setTextSpace(double space);
    double lineSpace() const { return lineSpace_; }
    void setLineSpace(double space);
    double fontSize() const;
    void setFontSize(double size);
    const std::string& fontColor() const { return fontColor_; }
    // "0x" and hexadecimal digits, or decimal digits; other texts are recorded and change nothing.
    void setFontColor(std::string color);
    const std::string& textAlign() const { return textAlign_; }
    void setTextAlign(std::string align);
    bool multiline() const { return shown_->multiline(); }
    void setMultiline(bool on) { shown_->setMultiline(on); }
    bool wordWrap() const { return shown_->wordWrap(); }
    void setWordWrap(bool on) { shown_->setWordWrap(on); }
    const std::string& langId() const { return langId_; }
    void setLangId(std::string id) { langId_ = std::move(id); }
    bool isHtmlText() const { return isHtmlText_; }
    void setIsHtmlText(bool on) { isHtmlText_ = on; }
    // For the language manager; the label never reads or changes them.
    int langIdCount() const { return langIdCount_; }
    void setLangIdCount(int count) { langIdCount_ = count; }
    bool isSetFont() const { return isSetFont_; }
    void setIsSetFont(bool on) { isSetFont_ = on; }

    // fontType is not used by the label. An empty antiAliasType keeps the field's own.
    void setFontName(const std::string& fontName, int fontType = 0, bool embedded = false,
                     const std::string& antiAliasType = "");

    static rt::text::TextFormat cloneTextFormat(const rt::text::TextFormat& format);

protected:
    void callLater(void (LangLabelBase::*method)()) { deferred_.callLater(method); }
    std::function<void()>& addToStageMethod() { return deferred_.addToStageMethod; }

private:
    DeferredUpdate<LangLabelBase> deferred_{*this, inCallLaterPhase};
    std::shared_ptr<rt::text::TextField> placed_;
    std::shared_ptr<rt::text::TextField> shown_;
    rt::text::TextFormat format_;
    double width_ = 0;
    double height_ = 0;
    double textSpace_ = 0;
    double lineSpace_ = 0;
    std::string fontColor_ = "0xffffff";
    std::string textAlign_ = "left";
    std::string langId_;
    bool isHtmlText_ = false;
    int langIdCount_ = 0;
    bool isSetFont_ = false;
};

}  // namespace com::ui::component
