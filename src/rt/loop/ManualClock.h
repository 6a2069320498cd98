#pragma once

#include "rt/loop/Clock.h"

namespace rt::loop {

// Test time: it stands still until the loop advances it.
class ManualClock final : public Clock {
public:
    Micros now() const override { return now_; }
    void waitUntil(Micros when) override {
        if (when > now_) now_ = when;
    }
    bool isManual() const override { return true; }

private:
    Micros now_{0};
};

}  // namespace rt::loop
