/*
 * Builds, chains, inverts and applies the 2D affine transforms that place display objects. Hit
 * testing chains them from the root down with then() and brings the stage point back into an
 * object's own space through inverted().
 */
#include "rt/display/Matrix.h"

#include <cmath>
#include <numbers>

namespace rt::display {

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
    double cos = 1, sin = 0;
    // Skipping the trigonometry leaves b and c exactly 0, which apply() tests for its two-corner
    // path; 360 degrees would miss it by a rounding error.
    if (rotationDegrees != 0) {
        const double radians = rotationDegrees * std::numbers::pi / 180.0;
        cos = std::cos(radians);
        sin = std::sin(radians);
    }
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

// Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, the reverse to 26.
Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c,           a * o.b + b * o.d,           c * o.a + d * o.c,
            c * o.b + d * o.d,           tx * o.a + ty * o.c + o.tx,  tx * o.b + ty * o.d + o.ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::apply(const Rect& r) const {
    if (r.isEmpty()) return {};
    if (b == 0 && c == 0) {
        // Scaled and moved, not turned: two corners give the box. Every bounds on the way to a
        // control's drawn size takes this road.
        const double x1 = a * r.x + tx, x2 = a * r.right() + tx;
        const double y1 = d * r.y + ty, y2 = d * r.bottom() + ty;
        // A negative scale swaps the corners: with a = -1, x from 0 to 10 becomes left -10, width
        // 10.
        return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    }
    const Point corners[] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                             apply(Point{r.right(), r.bottom()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace rt::display
