#pragma once

#include <string>
#include <vector>

namespace rt {
class Runtime;
}

namespace host::app {

// Registers each name as a TouchButton_<Feature> class in the runtime's classes.
// The buttons' effect art is registered with them.
void registerTouchButtons(rt::Runtime& runtime, const std::vector<std::string>& names);
// Every button class the built skin libraries name, then the ones the application adds.
std::vector<std::string> touchButtonClassNames();
void registerTouchButtons(rt::Runtime& runtime);

}  // namespace host::app
