#include "app/FeatureTouchButton.h"

#include "rt/display/Clip.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"

#include <cstdint>
#include <memory>

namespace host::app {
namespace {

std::shared_ptr<rt::text::TextField> drawnField(rt::Runtime& runtime, const char* name, std::uint32_t colour) {
    auto field = std::make_shared<rt::text::TextField>(runtime);
    field->setName(name);
    field->setX(25);
    field->setY(14);
    rt::text::TextFormat format;
    format.size = 30;
    format.color = colour;
    format.letterSpacing = 5;
    field->setDefaultTextFormat(format);
    // No drawn box size: the button sizes both fields to their text as it takes them.
    return field;
}

com::ui::component::Symbol::Parts drawButton(rt::Runtime& runtime) {
    // One colour per background style frame.
    static constexpr std::uint32_t kFrameColours[8] = {0x999999, 0xCCCCCC, 0xCCCCCC, 0xF2C94C,
                                                       0xF2994A, 0x6FCF97, 0x2D9CDB, 0xBDBDBD};
    auto cont = std::make_shared<rt::display::Clip>(runtime, 1);
    cont->setName("cont");
    cont->stop();
    // Its three parts and the number field and shadow the button adds.
    cont->reserveChildren(5);
    auto bg = std::make_shared<rt::display::Clip>(runtime, 8);
    bg->setName("bg");
    auto drawing = std::make_shared<rt::display::Shape>(runtime);
    drawing->setName("drawing");
    drawing->drawRect({0, 0, FeatureTouchButton::kDrawnWidth, 72}, kFrameColours[0]);
    bg->addChild(drawing);
    // The clip owns the observer, so it may hold the clip plainly; the drawing is found anew,
    // as the game may have taken it off.
    bg->addFrameObserver([clip = bg.get()](int frame) {
        if (auto d = clip->getChildAs<rt::display::Shape>("drawing")) {
            d->clear();
            d->drawRect({0, 0, FeatureTouchButton::kDrawnWidth, 72}, kFrameColours[frame - 1]);
        }
    });
    bg->stop();
    cont->addChild(bg);
    cont->addChild(drawnField(runtime, "shadowTf", 0x000000));
    cont->addChild(drawnField(runtime, "tf", 0xFFFFFF));
    return {cont};
}

}  // namespace

FeatureTouchButton::FeatureTouchButton(rt::Runtime& runtime, std::string className, std::optional<double> width,
                                       std::optional<double> height, std::string label, int fontSize, int bgType)
    : TouchButtonBase({std::move(className), drawButton}, runtime, width, height, std::move(label), fontSize,
                      bgType) {}

}  // namespace host::app
