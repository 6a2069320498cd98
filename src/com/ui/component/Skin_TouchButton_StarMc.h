#pragma once

#include "rt/display/Clip.h"

#include <memory>

namespace com::ui::component {

class TouchButtonBase;

// The sparkle of a glowing button: a clip of 40 frames holding the art clip `star`, whose frames
// are the art variants. It lives in a button's `cont`, so the button is its parent's parent.
// Frame 1 places it and jumps to a random frame; it then loops frames 2 to 40, placed anew
// (within the button's inner width, 30 from either end, 35 to 55 down, at 0.7 to 1.2 times its
// size) at the start of every pass, its `star` showing the button's glow type.
class Skin_TouchButton_StarMc : public rt::display::Clip {
public:
    static constexpr const char* kClassName = "Skin_TouchButton_StarMc";
    static constexpr int kFrames = 40;

    // A sparkle holding the given art as its `star` (none: a sparkle without a star).
    explicit Skin_TouchButton_StarMc(rt::Runtime& runtime, std::shared_ptr<rt::display::DisplayObject> star = nullptr);

    // Shows the frame on `star` and stops it there; a missing star, or one without that frame, is
    // passed over.
    void showVariant(int frame);

private:
    // The button two levels up, or null when the clip is not in a button's container.
    TouchButtonBase* button() const;
    void place();
};

}  // namespace com::ui::component
