#include "cli/DemoRoads.h"

#include "LangEvent.h"
#include "app/LangLabel.h"
#include "app/LangManager.h"
#include "rt/Runtime.h"

#include <memory>

namespace host::cli {

// Two localised labels shown in one frame: each announces itself once, at that frame's render,
// and is given its text and font by the language manager before its format is applied.
void demoLabels(Output& output) {
    output.out << "== labels\n";
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    app::LangManager manager(*runtime, app::LangManager::demoLanguage());
    auto& loop = runtime->loop();
    runtime->root().addEventListener(LangEvent::LANG_OBJ_REGIST, [&](rt::events::Event& e) {
        auto* label = dynamic_cast<com::ui::component::LangLabelBase*>(static_cast<LangEvent&>(e).langTarget);
        if (label) output.out << "frame " << loop.frameCount() << ": registered \"" << label->langId() << "\"\n";
    });
    auto title = std::make_shared<app::LangLabel>(*runtime);
    title->setLangId("label_title");
    auto tip = std::make_shared<app::LangLabel>(*runtime);
    tip->setLangId("label_tip");
    loop.advanceFrames(1);
    output.out << "not shown yet: " << manager.registrations() << " registered\n";
    runtime->root().addChild(title);
    runtime->root().addChild(tip);
    loop.advanceFrames(3);
    for (const auto& label : {title, tip}) {
        output.out << label->langId() << ": \"" << label->label() << "\" in "
                   << label->textField()->getTextFormat().font.value_or("?") << '\n';
    }
    output.out << manager.registrations() << " registered in all\n";
}

}  // namespace host::cli
