#pragma once

#include "rt/display/Transform3D.h"
#include "skins/LibraryInfo.h"

#include <memory>
#include <optional>
#include <string_view>

namespace com::ui::component {
class TouchButtonBase;
}
namespace rt {
class Runtime;
}
namespace rt::display {
class Clip;
class DisplayObject;
}  // namespace rt::display
namespace rt::text {
class TextField;
}

namespace skins {

class Skin;

// One child of a generated skin as its catalogue gives it: a row of the table its constructor
// builds the children from, so every skin shares one building loop.
struct ChildPlan {
    using Button = com::ui::component::TouchButtonBase;

    std::string_view name{};
    ChildKind kind = ChildKind::Clip;
    // A clip: its frames, and whether it is held on frame 1 from construction on.
    int frames = 1;
    bool stopped = false;
    // An art clip: the class that comes with the art.
    std::string_view className{};
    // A button: where the editor put it, and its stretch.
    double x = 0, y = 0;
    std::optional<double> width{};
    // A fixed 3D placement from construction on, or null.
    const rt::display::Transform3D* place3d = nullptr;

    // The field the child goes to, the one its kind names.
    std::shared_ptr<rt::text::TextField> Skin::*text = nullptr;
    std::shared_ptr<rt::display::Clip> Skin::*clip = nullptr;
    std::shared_ptr<Button> Skin::*button = nullptr;
    std::shared_ptr<rt::display::DisplayObject> Skin::*art = nullptr;
    // A clip that is a timeline clip of the library: makes it and puts it in its field.
    std::shared_ptr<rt::display::Clip> (*timeline)(Skin& skin, const rt::classes::ClassRegistry& classes) = nullptr;
    // The editor parameters assigned right after the button is made; null for none, or for a
    // button that receives them from a frame script.
    void (*params)(Button& button) = nullptr;
};

// A public field of a generated skin as a field of the skin base, for the table: the children
// are built while the generated class constructs, so its fields are there.
template <class T, class Derived>
constexpr std::shared_ptr<T> Skin::*skinField(std::shared_ptr<T> Derived::*field) {
    return static_cast<std::shared_ptr<T> Skin::*>(field);
}

}  // namespace skins
