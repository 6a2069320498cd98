/*
 * Keeps filled rectangles in the order they were drawn and derives the object's local bounds from
 * them.
 */
#pragma once

#include "rt/display/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace rt::display {

// Drawn content: filled rectangles are all the art of this runtime needs.
class Shape : public DisplayObject {
public:
    struct Fill {
        Rect rect;
        std::uint32_t colour;
        double alpha;
    };

    using DisplayObject::DisplayObject;

    void drawRect(Rect rect, std::uint32_t colour = 0x000000, double alpha = 1.0) {
        fills_.push_back({rect, colour, alpha});
    }
    void clear() { fills_.clear(); }
    const std::vector<Fill>& fills() const { return fills_; }

    Rect localBounds() const override {
        // Starts empty, which united() ignores, so no fills means empty bounds. Fills spanning x 0
        // to 10 and 20 to 30 give 0 to 30, gap included.
        Rect out;
        for (const auto& fill : fills_) out = out.united(fill.rect);
        return out;
    }

private:
    std::vector<Fill> fills_;
};

}  // namespace rt::display
