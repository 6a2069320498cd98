/*
 * Listens on the display root for controls that register themselves and writes the text and font
 * of one fixed language into them. Each event goes from onRegister to localise, which is tried for
 * labels first and then for buttons.
 */
#include "app/LangManager.h"

#include "LangEvent.h"
#include "com/ui/component/LangLabelBase.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"

namespace host::app {

LangManager::LangManager(rt::Runtime& runtime, Language language)
    : runtime_(runtime), language_(std::move(language)) {
    listener_ = runtime_.root().addEventListener(LangEvent::LANG_OBJ_REGIST,
                                                 [this](rt::events::Event& e) { onRegister(e); });
}

// The listener captured this, so it has to go before the manager does. The runtime is held by
// reference and must outlive the manager.
LangManager::~LangManager() { runtime_.root().removeEventListener(listener_); }

LangManager::Language LangManager::demoLanguage() {
    Language zh;
    zh.fontName = "FZZhunYuan";
    zh.fontType = 1;
    zh.embedFonts = true;
    zh.antiAliasType = "advanced";
    zh.texts = {
        {"label_title", "<b>俱乐部</b>"},
        {"label_tip", "点击开始"},
        {"btn_confirm", "确定"},
        {"btn_long", "领取全部奖励并返回主界面"},
    };
    return zh;
}

// Controls are told apart by what they are; anything else announcing itself is passed over.
template <class Control>
static bool localise(rt::display::DisplayObject* target, const LangManager::Language& language) {
    auto* control = dynamic_cast<Control*>(target);
    if (!control) return false;
    // A key with no text leaves the label as it was, but the control still gets the font and
    // counts as localised.
    if (auto text = language.texts.find(control->langId()); text != language.texts.end()) {
        control->setLabel(text->second);
    }
    control->setFontName(language.fontName, language.fontType, language.embedFonts, language.antiAliasType);
    control->setIsSetFont(true);
    control->setLangIdCount(control->langIdCount() + 1);
    return true;
}

void LangManager::onRegister(rt::events::Event& event) {
    auto* registration = dynamic_cast<LangEvent*>(&event);
    if (!registration) return;
    if (localise<com::ui::component::LangLabelBase>(registration->langTarget, language_) ||
        localise<com::ui::component::TouchButtonBase>(registration->langTarget, language_)) {
        ++registrations_;
    }
}

}  // namespace host::app
