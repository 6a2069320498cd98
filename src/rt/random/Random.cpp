#include "rt/random/Random.h"

namespace rt::random {

double Random::next() {
    // The top 53 bits scaled by 2^-53: every value is exact and 1 is never reached.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rt::random
