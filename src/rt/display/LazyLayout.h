#pragma once

#include <cstddef>
#include <limits>

namespace rt::display {

class FrameTicker;

// An object whose layout waits until it is read or until the end of a frame that draws it,
// so that changes made one after the other in a frame are laid out once.
class LazyLayout {
public:
    // Lays out what waits; nothing when nothing does.
    virtual void settleLayout() const = 0;
    // Whether a draw would show it: on the display root, it and every ancestor visible.
    virtual bool drawn() const = 0;

protected:
    LazyLayout() = default;
    LazyLayout(const LazyLayout&) = delete;
    LazyLayout& operator=(const LazyLayout&) = delete;
    virtual ~LazyLayout() = default;

private:
    friend class FrameTicker;
    static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();
    std::size_t tickerSlot_ = kNoSlot;
};

}  // namespace rt::display
