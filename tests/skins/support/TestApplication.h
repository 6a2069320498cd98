#pragma once

#include "com/ui/component/TouchButtonBase.h"
#include "skins/LibraryInfo.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rt::classes {
class ClassRegistry;
}

namespace skins_test {

// A touch button with a minimal drawn symbol that notes, at each placing of its texts, the
// label and font size it lays out with.
class TestButton : public com::ui::component::TouchButtonBase {
public:
    TestButton(rt::Runtime& runtime, std::string className);
    std::vector<std::string> layouts;
};

// The game application's classes for these libraries: a test button class for every button
// class they name, and their art classes.
void registerApplicationClasses(rt::classes::ClassRegistry& classes, std::span<const skins::LibraryInfo> libraries);

}  // namespace skins_test
