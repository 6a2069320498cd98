#pragma once

#include "rt/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Runtime;
}
namespace rt::display {
class Container;
}

namespace com::ui::component {

// The drawn parts of a control's symbol, made by the derived class. The control draws them
// onto itself first thing in its constructor body, after its own display object has taken any
// pending placement, so that the parts do not take it.
struct Symbol {
    using Parts = std::vector<std::shared_ptr<rt::display::DisplayObject>>;
    std::string className;
    std::function<Parts(rt::Runtime&)> draw;

    // Adds the parts to the control, in the order drawn.
    void drawOnto(rt::display::Container& control) const;
};

}  // namespace com::ui::component
