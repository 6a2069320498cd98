#pragma once

#include "rt/display/Clip.h"
#include "rt/display/Placement.h"
#include "skins/ChildPlan.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rt::classes {
class ClassRegistry;
}

namespace skins {

// A clip class of a feature skin library; the generated classes add their children as public
// fields and their frame scripts. Skin classes are open: the game attaches named values of
// its own to an instance.
class Skin : public rt::display::Clip {
public:
    using Values = std::map<std::string, std::any, std::less<>>;

    Skin(rt::Runtime& runtime, int totalFrames) : Clip(runtime, totalFrames) {}

    Values& values() { return values_; }
    const Values& values() const { return values_; }

protected:
    // A frame event: plain, not bubbling, on this clip; listeners run inside the frame script.
    void dispatchFrameEvent(std::string_view type);
    // Makes the children in the table's order, each put in its field and added: buttons of the
    // library's button class and art clips through `classes`. A button takes its placement in
    // its constructor, then its stretch and its editor parameters; then any child takes its 3D
    // placement and a held clip stops, before it is added.
    void buildChildren(std::span<const ChildPlan> plan, const rt::classes::ClassRegistry& classes,
                       std::string_view buttonClass);

private:
    Values values_;
};

}  // namespace skins
