#pragma once

#include <cstdint>
#include <random>

namespace rt::random {

// Uniform reals from 0 inclusive to 1 exclusive. Seeded, so tests can replay a sequence.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    double next();

private:
    std::mt19937_64 engine_;
};

}  // namespace rt::random
