#pragma once

namespace rt::display {

// A display object's optional 3D placement, drawn under its library's perspective.
struct Transform3D {
    double x = 0, y = 0, z = 0;
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    friend bool operator==(const Transform3D&, const Transform3D&) = default;
};

// Perspective of a library: field of view in degrees and the projection centre.
struct Perspective {
    double fieldOfView = 55;
    double centerX = 0, centerY = 0;
    friend bool operator==(const Perspective&, const Perspective&) = default;
};

}  // namespace rt::display
