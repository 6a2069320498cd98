#pragma once

#include "rt/display/Rect.h"

#include <optional>

namespace rt::display {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees), then translate: the order of a display object's transform.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDegrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner.
    Matrix then(const Matrix& outer) const;
    // The bounds of a rectangle once transformed.
    Rect apply(const Rect& r) const;
    // None when the transform flattens the plane (a scale of 0).
    std::optional<Matrix> inverted() const;
};

}  // namespace rt::display
