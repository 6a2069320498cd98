#pragma once

#include "rt/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Runtime;
}

namespace com::ui::component {

// The drawn parts of a control's symbol, made by the derived class. The control calls draw
// from its own constructor, after its display object exists, so that the parts do not take the
// control's placement.
struct Symbol {
    using Parts = std::vector<std::shared_ptr<rt::display::DisplayObject>>;
    std::string className;
    std::function<Parts(rt::Runtime&)> draw;
};

}  // namespace com::ui::component
