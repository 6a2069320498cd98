#include "rt/tween/Property.h"

#include "rt/display/DisplayObject.h"

namespace rt::tween {

double read(const display::DisplayObject& o, Property property) {
    switch (property) {
        case Property::X: return o.x();
        case Property::Y: return o.y();
        case Property::ScaleX: return o.scaleX();
        case Property::ScaleY: return o.scaleY();
        case Property::Rotation: return o.rotation();
        case Property::Alpha: return o.alpha();
        case Property::Width: return o.width();
        case Property::Height: return o.height();
    }
    return 0;
}

void write(display::DisplayObject& o, Property property, double value) {
    switch (property) {
        case Property::X: o.setX(value); break;
        case Property::Y: o.setY(value); break;
        case Property::ScaleX: o.setScaleX(value); break;
        case Property::ScaleY: o.setScaleY(value); break;
        case Property::Rotation: o.setRotation(value); break;
        case Property::Alpha: o.setAlpha(value); break;
        case Property::Width: o.setWidth(value); break;
        case Property::Height: o.setHeight(value); break;
    }
}

std::string_view name(Property property) {
    switch (property) {
        case Property::X: return "x";
        case Property::Y: return "y";
        case Property::ScaleX: return "scaleX";
        case Property::ScaleY: return "scaleY";
        case Property::Rotation: return "rotation";
        case Property::Alpha: return "alpha";
        case Property::Width: return "width";
        case Property::Height: return "height";
    }
    return "?";
}

}  // namespace rt::tween
