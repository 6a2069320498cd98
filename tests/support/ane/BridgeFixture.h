#pragma once

#include "ane/sdk/SDKExtension.h"
#include "logging/Log.h"
#include "support/RuntimeFixture.h"
#include "support/ane/RecordingExtension.h"

namespace testing_support {

// A runtime on a manual clock with a recording "air.ane.sdk", starting and ending every test
// from a fresh process state: no bridge constructed yet, none attached to Log.
class BridgeFixture : public RuntimeFixture {
protected:
    BridgeFixture() { freshProcessState(); }
    ~BridgeFixture() override { freshProcessState(); }

    static void freshProcessState() {
        ane::sdk::SDKExtension::resetProcessState();
        logging::Log::sdkBridge.reset();
    }
    // Delivers the status messages posted so far.
    void deliver() { loop().runDue(); }

    RecordingExtension native_{rt()};
};

}  // namespace testing_support
