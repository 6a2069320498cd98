#include "com/ui/component/Skin_TouchButton_StarMc.h"

#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"

#include <algorithm>
#include <cmath>

namespace com::ui::component {

Skin_TouchButton_StarMc::Skin_TouchButton_StarMc(rt::Runtime& runtime, std::shared_ptr<rt::display::DisplayObject> star)
    : Clip(runtime, kFrames) {
    if (star) {
        star->setName("star");
        addChild(std::move(star));
    }
    setFrameScript(1, [this] {
        if (!parent()) return;
        place();
        // A draw of exactly 0 would name frame 0; the first frame is the nearest there is.
        const int start = std::max(1, static_cast<int>(std::ceil(this->runtime().random().next() * kFrames)));
        gotoAndPlay(start);
        if (auto* b = button()) showVariant(b->glowType());
    });
    setFrameScript(2, [this] {
        if (!parent()) return;
        place();
        if (auto* b = button()) showVariant(b->glowType());
    });
    setFrameScript(kFrames, [this] { gotoAndPlay(2); });
}

TouchButtonBase* Skin_TouchButton_StarMc::button() const {
    auto cont = parent();
    return cont ? dynamic_cast<TouchButtonBase*>(cont->parent().get()) : nullptr;
}

void Skin_TouchButton_StarMc::place() {
    auto* b = button();
    if (!b) return;
    auto& random = runtime().random();
    // Draw order fixed: x, y, scale (then the start frame), so a seeded source replays a run.
    const double x = random.next() * (b->width() / b->scale() - 60) + 30;
    const double y = random.next() * 20 + 35;
    const double s = random.next() * 0.5 + 0.7;
    setX(x);
    setY(y);
    setScaleX(s);
    setScaleY(s);
}

void Skin_TouchButton_StarMc::showVariant(int frame) {
    auto star = getChildAs<rt::display::Clip>("star");
    if (star && frame >= 1 && frame <= star->totalFrames()) star->gotoAndStop(frame);
}

}  // namespace com::ui::component
