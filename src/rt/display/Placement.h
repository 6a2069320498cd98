#pragma once

#include <string>

namespace rt::display {

// Where an editor placed an instance: the object being made takes these in its constructor,
// so a constructor can read its placed size as drawn objects do.
struct Placement {
    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
};

}  // namespace rt::display
