/*
 * Asks the control for its root and turns a SecurityError from that query into the runtime's own
 * root.
 */
#include "com/ui/component/ShownRoot.h"

#include "rt/Runtime.h"
#include "rt/display/DisplayObject.h"
#include "rt/errors/SecurityError.h"

namespace com::ui::component {

rt::display::DisplayRoot* shownRoot(const rt::display::DisplayObject& control) {
    try {
        return control.root();
    } catch (const rt::SecurityError&) {
        return &control.runtime().root();
    }
}

}  // namespace com::ui::component
