#pragma once

#include "rt/display/Container.h"

namespace rt::display {

// A container that can be touched: it can act as a button and drag a hit area.
class Sprite : public Container {
public:
    using Container::Container;

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

private:
    bool buttonMode_ = false;
};

}  // namespace rt::display
