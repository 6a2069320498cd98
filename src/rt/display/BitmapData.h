#pragma once

#include "rt/errors/ArgumentError.h"

#include <cstdint>
#include <vector>

namespace rt::display {

// Pixels, ARGB, row by row.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF)
        : width_(width), height_(height), transparent_(transparent) {
        if (width <= 0 || height <= 0) throw ArgumentError("bitmap data needs a positive width and height");
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    std::uint32_t getPixel32(int x, int y) const { return pixels_.at(index(x, y)); }
    void setPixel32(int x, int y, std::uint32_t argb) { pixels_.at(index(x, y)) = argb; }

private:
    std::size_t index(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentError("pixel out of range");
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    bool transparent_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rt::display
