/*
 * Runs a symbol's draw function, if it has one, and makes each non-null part a child.
 */
#include "com/ui/component/Symbol.h"

#include "rt/display/Container.h"

namespace com::ui::component {

void Symbol::drawOnto(rt::display::Container& control) const {
    if (!draw) return;
    for (auto& part : draw(control.runtime())) {
        if (part) control.addChild(std::move(part));
    }
}

}  // namespace com::ui::component
