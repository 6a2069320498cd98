#include "skins/Skin.h"

#include "com/ui/component/TouchButtonBase.h"
#include "rt/classes/ClassRegistry.h"
#include "rt/events/Event.h"
#include "rt/text/TextField.h"

namespace skins {
namespace {

// Where the editor put a child made through a class registry.
rt::display::Placement placement(std::string name, double x, double y) {
    rt::display::Placement placed;
    placed.name = std::move(name);
    placed.x = x;
    placed.y = y;
    return placed;
}

}  // namespace

void Skin::dispatchFrameEvent(std::string_view type) {
    rt::events::Event event(type);
    dispatchEvent(event);
}

void Skin::buildChildren(std::span<const ChildPlan> plan, const rt::classes::ClassRegistry& classes,
                         std::string_view buttonClass) {
    rt::Runtime& skinRuntime = runtime();
    reserveChildren(numChildren() + plan.size());
    for (const ChildPlan& child : plan) {
        std::shared_ptr<rt::display::DisplayObject> made;
        switch (child.kind) {
            case ChildKind::Text:
                made = this->*child.text = std::make_shared<rt::text::TextField>(skinRuntime);
                break;
            case ChildKind::Clip: {
                auto clip = child.timeline ? child.timeline(*this, classes)
                                           : (this->*child.clip = std::make_shared<rt::display::Clip>(skinRuntime, child.frames));
                if (child.stopped) clip->stop();
                made = std::move(clip);
                break;
            }
            case ChildKind::Button: {
                auto& button = this->*child.button;
                button = classes.createPlacedAs<ChildPlan::Button>(buttonClass, skinRuntime,
                                                                   placement(std::string(child.name), child.x, child.y));
                if (child.width) button->setWidth(*child.width);
                if (child.params) child.params(*button);
                made = button;
                break;
            }
            case ChildKind::Art:
                made = this->*child.art =
                    classes.createPlaced(child.className, skinRuntime, placement(std::string(child.name), 0, 0));
                break;
        }
        if (child.place3d) made->setTransform3D(*child.place3d);
        // Children made through a registry took the name with their placement.
        if (made->name() != child.name) made->setName(std::string(child.name));
        addChild(made);
    }
}

}  // namespace skins
