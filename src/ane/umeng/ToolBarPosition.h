#pragma once

#include <cstdint>

namespace ane::umeng {

// Where the SDK's floating tool bar sits on the screen.
class ToolBarPosition {
public:
    static constexpr std::int32_t TopLeft = 1;
    static constexpr std::int32_t TopRight = 2;
    static constexpr std::int32_t LeftMid = 3;
    static constexpr std::int32_t RightMid = 4;
    static constexpr std::int32_t BottomLeft = 5;
    static constexpr std::int32_t BottomRight = 6;
};

}  // namespace ane::umeng
