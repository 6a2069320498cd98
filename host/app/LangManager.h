#pragma once

#include "rt/events/EventDispatcher.h"

#include <map>
#include <string>

namespace rt {
class Runtime;
}

namespace host::app {

// The game's language manager: hears every control that announces itself on the display root
// and gives it the text of its language key and the language's font.
class LangManager {
public:
    struct Language {
        std::string fontName;
        int fontType = 0;
        bool embedFonts = false;
        std::string antiAliasType;
        std::map<std::string, std::string, std::less<>> texts;
    };

    LangManager(rt::Runtime& runtime, Language language);
    ~LangManager();
    LangManager(const LangManager&) = delete;
    LangManager& operator=(const LangManager&) = delete;

    // The small table the demo and the tests use.
    static Language demoLanguage();

    int registrations() const { return registrations_; }

private:
    void onRegister(rt::events::Event& event);

    rt::Runtime& runtime_;
    Language language_;
    rt::events::ListenerId listener_;
    int registrations_ = 0;
};

}  // namespace host::app
