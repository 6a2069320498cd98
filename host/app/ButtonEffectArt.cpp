/*
 * Registers factories for the touch button's effect classes. Two helpers do most of the drawing:
 * variants makes a two-frame clip that repaints itself when its frame changes, and sprite wraps
 * one fixed rectangle. The shine mask is built by hand because it needs two named parts.
 */
#include "app/ButtonEffectArt.h"

#include "com/ui/component/ButtonEffects.h"
#include "com/ui/component/Skin_TouchButton_StarMc.h"
#include "rt/classes/ClassRegistry.h"
#include "rt/display/Clip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>

namespace host::app {
namespace {

using com::ui::component::ButtonEffects;
using rt::display::Rect;

std::shared_ptr<rt::display::Shape> drawn(rt::Runtime& runtime, Rect rect, std::uint32_t colour, double alpha = 1) {
    auto shape = std::make_shared<rt::display::Shape>(runtime);
    shape->drawRect(rect, colour, alpha);
    return shape;
}

// A stopped clip of one frame per art variant, redrawn in that variant's colour.
std::shared_ptr<rt::display::Clip> variants(rt::Runtime& runtime, Rect rect, std::array<std::uint32_t, 2> colours,
                                            double alpha) {
    auto clip = std::make_shared<rt::display::Clip>(runtime, 2);
    auto drawing = drawn(runtime, rect, colours[0], alpha);
    clip->addChild(drawing);
    // The clip holds this observer, so the drawing is captured weakly and may be gone by the time
    // a frame changes. The rectangle, colours and alpha are copied because the parameters end with
    // this call. Frames count from 1: frame 2 paints colours[1].
    clip->addFrameObserver([weak = std::weak_ptr<rt::display::Shape>(drawing), rect, colours, alpha](int frame) {
        if (auto d = weak.lock()) {
            d->clear();
            d->drawRect(rect, colours[static_cast<std::size_t>(frame - 1)], alpha);
        }
    });
    clip->stop();
    return clip;
}

std::shared_ptr<rt::display::DisplayObject> shineMask(rt::Runtime& runtime) {
    auto mask = std::make_shared<rt::display::Sprite>(runtime);
    auto center = drawn(runtime, {0, 0, 160 - 92, 64}, 0xFFFFFF);
    center->setName("center");
    auto right = drawn(runtime, {0, 0, 12, 64}, 0xFFFFFF);
    right->setName("right");
    // The right piece starts where the center ends. The center is 160 - 92 = 68 wide, so together
    // they cover x from 0 to 80.
    right->setX(center->width());
    mask->addChild(center);
    mask->addChild(right);
    return mask;
}

std::shared_ptr<rt::display::DisplayObject> sprite(rt::Runtime& runtime, Rect rect, std::uint32_t colour,
                                                   double alpha) {
    auto made = std::make_shared<rt::display::Sprite>(runtime);
    made->addChild(drawn(runtime, rect, colour, alpha));
    return made;
}

}  // namespace

void registerButtonEffectArt(rt::classes::ClassRegistry& classes) {
    classes.registerClass(ButtonEffects::kGlowClass, [](rt::Runtime& r) {
        // Starts at -8 and measures 176 by 88, so the glow reaches 8 past each edge of a button
        // drawn 160 by 72.
        return variants(r, {-8, -8, 176, 88}, {0xFFF3A0, 0xA0E8FF}, 0.6);
    });
    classes.registerClass(ButtonEffects::kShineClass, [](rt::Runtime& r) {
        return variants(r, {0, 0, 40, 64}, {0xFFFFFF, 0xE0F7FF}, 0.8);
    });
    classes.registerClass(ButtonEffects::kShineMaskClass, shineMask);
    classes.registerClass(ButtonEffects::kReflectionClass,
                          [](rt::Runtime& r) { return sprite(r, {0, 0, 152, 68}, 0xFFFFFF, 0.4); });
    classes.registerClass(ButtonEffects::kReflectionMaskClass,
                          [](rt::Runtime& r) { return sprite(r, {0, 0, 48, 68}, 0xFFFFFF, 1); });
    classes.registerClass(com::ui::component::Skin_TouchButton_StarMc::kClassName, [](rt::Runtime& r) {
        // The star clip runs from -10 to 10 on both axes, which puts its middle on its own origin.
        return std::make_shared<com::ui::component::Skin_TouchButton_StarMc>(
            r, variants(r, {-10, -10, 20, 20}, {0xFFE066, 0x66E0FF}, 1));
    });
}

}  // namespace host::app
