#include "skins/Skin.h"

#include "rt/events/Event.h"

namespace skins {

void Skin::dispatchFrameEvent(std::string_view type) {
    rt::events::Event event(type);
    dispatchEvent(event);
}

rt::display::Placement Skin::placement(std::string name, double x, double y) {
    rt::display::Placement placed;
    placed.name = std::move(name);
    placed.x = x;
    placed.y = y;
    return placed;
}

void Skin::adopt(const std::shared_ptr<rt::display::DisplayObject>& child, std::string_view name) {
    child->setName(std::string(name));
    addChild(child);
}

}  // namespace skins
