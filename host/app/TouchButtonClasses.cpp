#include "app/TouchButtonClasses.h"

#include "app/ButtonEffectArt.h"
#include "app/FeatureTouchButton.h"
#include "rt/Runtime.h"
#include "skins/BuiltLibraries.h"

#include <algorithm>

namespace host::app {
namespace {

// Classes of the application that no built library names.
const char* const kApplicationButtons[] = {"TouchButton_Achivement", "TouchButton_TouthCamp", "TouchButton_Common"};

}  // namespace

void registerTouchButtons(rt::Runtime& runtime, const std::vector<std::string>& names) {
    // A button may be given a glow type at any time: its effect art comes with it.
    registerButtonEffectArt(runtime.classes());
    for (const auto& name : names) {
        runtime.classes().registerClass(name, [name](rt::Runtime& r) {
            return std::make_shared<FeatureTouchButton>(r, name);
        });
    }
}

std::vector<std::string> touchButtonClassNames() {
    std::vector<std::string> names;
    const auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    for (const auto& library : ::skins::builtLibraries()) {
        if (library.buttonClass) add(*library.buttonClass);
    }
    for (const char* name : kApplicationButtons) add(name);
    return names;
}

void registerTouchButtons(rt::Runtime& runtime) { registerTouchButtons(runtime, touchButtonClassNames()); }

}  // namespace host::app
