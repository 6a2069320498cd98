#pragma once

#include "rt/display/DisplayObject.h"

#include <memory>

namespace rt {
class Runtime;
}

namespace com::ui::component {

// The answer to a press of a touch button: its container (and its icon) grow by a tenth about
// their centre at once and settle back in 0.4 s after 0.1 s. Presses within 0.5 s of an
// animated one only write the trace line; the tap itself always goes on to the listeners.
class PressFeedback {
public:
    explicit PressFeedback(rt::Runtime& runtime) : runtime_(runtime) {}
    ~PressFeedback();
    PressFeedback(const PressFeedback&) = delete;
    PressFeedback& operator=(const PressFeedback&) = delete;

    // The icon may be null.
    void press(const std::shared_ptr<rt::display::DisplayObject>& cont,
               const std::shared_ptr<rt::display::DisplayObject>& icon);
    bool locked() const { return locked_; }

private:
    void growAndSettle(const std::shared_ptr<rt::display::DisplayObject>& object);

    rt::Runtime& runtime_;
    bool locked_ = false;
};

}  // namespace com::ui::component
