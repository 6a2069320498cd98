/*
 * Both directions go through origin_: now() subtracts it and waitUntil() adds it, so waiting for a
 * past time returns at once.
 */
#include "rt/loop/SteadyClock.h"

#include <thread>

namespace rt::loop {

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

Micros SteadyClock::now() const {
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now() - origin_);
}

void SteadyClock::waitUntil(Micros when) {
    std::this_thread::sleep_until(origin_ + when);
}

}  // namespace rt::loop
