#include "cli/DemoRoads.h"

#include "app/LangManager.h"
#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"

#include <memory>

namespace host::cli {

// A placed button 200 wide whose label is too long: it shrinks to its smallest size, then
// widens itself over three frames; the trace shows both.
void demoButtons(Output& output) {
    output.out << "== buttons\n";
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    app::LangManager manager(*runtime, app::LangManager::demoLanguage());
    app::registerTouchButtons(*runtime);
    auto button = runtime->classes().createPlacedAs<com::ui::component::TouchButtonBase>(
        "TouchButton_Common", *runtime, {"getAllBtn", 40, 480, 200.0 / 160.0, 1});
    button->setBgType(3);
    button->setLangId("btn_long");
    auto& loop = runtime->loop();
    const auto report = [&] {
        output.out << "frame " << loop.frameCount() << ": width " << button->width() << ", font size "
                   << button->fontSize() << ", label \"" << button->label() << "\"\n";
    };
    report();
    runtime->root().addChild(button);
    for (int i = 0; i < 4; ++i) {
        loop.advanceFrames(1);
        report();
    }
}

}  // namespace host::cli
