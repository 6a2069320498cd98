#pragma once

#include <chrono>

namespace rt::loop {

using Micros = std::chrono::microseconds;

// Where the loop reads the time and how it waits for it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
    // Returns once now() >= when. A manual clock jumps there.
    virtual void waitUntil(Micros when) = 0;
    // A manual clock never sleeps: waiting on I/O must not block on it.
    virtual bool isManual() const = 0;
};

}  // namespace rt::loop
