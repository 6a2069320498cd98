#pragma once

#include "rt/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A runtime on a manual clock whose trace lines are kept for assertions.
class RuntimeFixture : public ::testing::Test {
protected:
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    rt::Runtime& rt() { return *runtime_; }
    rt::loop::Loop& loop() { return runtime_->loop(); }
    const std::vector<std::string>& traceLines() { return runtime_->trace().lines(); }
    void frames(int n = 1) { loop().advanceFrames(n); }
};

}  // namespace testing_support
