#pragma once

#include "rt/loop/Clock.h"

namespace rt::loop {

// Something outside the loop (sockets of HTTP transfers) that the loop polls between its tasks
// and waits on instead of sleeping while it is busy.
class IoSource {
public:
    virtual ~IoSource() = default;
    virtual bool busy() const = 0;
    // Handles whatever is ready, waiting at most maxWait for something to become ready.
    virtual void poll(Micros maxWait) = 0;
};

}  // namespace rt::loop
