#pragma once

#include <string_view>

namespace rt::display {
class DisplayObject;
}

namespace rt::tween {

// The numeric properties of a display object that can be tweened.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

double read(const display::DisplayObject& object, Property property);
void write(display::DisplayObject& object, Property property, double value);
std::string_view name(Property property);

}  // namespace rt::tween
