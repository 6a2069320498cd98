#pragma once

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

#include <memory>

namespace rt::display {

// Shows bitmap data; its bounds are the data's size.
class Bitmap : public DisplayObject {
public:
    Bitmap(Runtime& runtime, std::shared_ptr<BitmapData> data) : DisplayObject(runtime), data_(std::move(data)) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { data_ = std::move(data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    Rect localBounds() const override {
        if (!data_) return {};
        return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
    }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

}  // namespace rt::display
