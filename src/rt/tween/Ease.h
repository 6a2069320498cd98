#pragma once

namespace rt::tween {

enum class Ease { Linear, ExpoIn, ExpoOut, ExpoInOut };

// Eased progress for linear progress p in [0, 1]; 0 and 1 map to themselves.
double ease(Ease kind, double p);

}  // namespace rt::tween
