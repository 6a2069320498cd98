/*
 * Maps linear progress to eased progress, holding it at 0 and 1 outside the range.
 */
#include "rt/tween/Ease.h"

#include <cmath>

namespace rt::tween {

double ease(Ease kind, double p) {
    // The exponential formulas miss their ends slightly: ExpoIn at 0 would give 2^-10, about
    // 0.001.
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    switch (kind) {
        case Ease::Linear: return p;
        case Ease::ExpoIn: return std::pow(2.0, 10 * (p - 1));
        case Ease::ExpoOut: return 1 - std::pow(2.0, -10 * p);
        case Ease::ExpoInOut:
            return p < 0.5 ? std::pow(2.0, 20 * p - 10) / 2 : (2 - std::pow(2.0, -20 * p + 10)) / 2;
    }
    return p;
}

}  // namespace rt::tween
