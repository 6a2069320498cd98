#pragma once

#include "ane/sdk/SDKExtension.h"
#include "rt/Runtime.h"
#include "support/ane/RecordingExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace service_testing {

// A runtime with a bridge on a recording "air.ane.sdk" attached to Log, so that the native log
// lines of the requests can be read; every test starts and ends with no bridge, no notices
// told to the host and no serverIP.
class ServiceFixture : public ::testing::Test {
protected:
    using Call = testing_support::RecordingExtension::Call;

    explicit ServiceFixture(std::unique_ptr<rt::Runtime> runtime);
    ~ServiceFixture() override;

    rt::Runtime& rt() { return *runtime_; }
    // The native calls since the bridge was attached (the requests make only "log" calls).
    const std::vector<Call>& nativeCalls() const { return native_.calls(); }
    // What the game application was told, in order.
    const std::vector<std::string>& notices() const;
    const std::vector<std::string>& traceLines() const { return runtime_->trace().lines(); }

    static Call errorLine(std::string msg) { return {"log", {"PLK", std::move(msg), 6}}; }

    std::unique_ptr<rt::Runtime> runtime_;
    testing_support::RecordingExtension native_;
    std::shared_ptr<ane::sdk::SDKExtension> bridge_;

private:
    static void freshProcessState();
};

}  // namespace service_testing
