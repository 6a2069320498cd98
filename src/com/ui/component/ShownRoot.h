#pragma once

namespace rt::display {
class DisplayObject;
class DisplayRoot;
}  // namespace rt::display

namespace com::ui::component {

// The display root a control counts as being on: the root it hangs from, null when off it.
// A root that refuses to be queried counts as the control being on it, so the answer is then
// the runtime's root.
rt::display::DisplayRoot* shownRoot(const rt::display::DisplayObject& control);

}  // namespace com::ui::component
