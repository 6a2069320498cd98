#pragma once

#include "rt/loop/Clock.h"

namespace rt::loop {

// Production time: the monotonic clock of the machine, counted from construction.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    Micros now() const override;
    void waitUntil(Micros when) override;
    bool isManual() const override { return false; }

private:
    std::chrono::steady_clock::time_point origin_;
};

}  // namespace rt::loop
