#pragma once

#include "rt/display/Clip.h"
#include "rt/display/Placement.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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
    // Where the editor put a child made through a class registry.
    static rt::display::Placement placement(std::string name, double x, double y);
    // Adds a child above those added before it, under its instance name.
    void adopt(const std::shared_ptr<rt::display::DisplayObject>& child, std::string_view name);

private:
    Values values_;
};

}  // namespace skins
