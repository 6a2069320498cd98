#pragma once

#include "ane/sdk/SDKExtension.h"
#include "support/RuntimeFixture.h"
#include "support/ane/RecordingExtension.h"

#include <memory>

namespace testing_support {

// A runtime on a manual clock with a recording "air.ane.sdk". Each test has a runtime of its
// own, so it starts as a fresh process would: no bridge constructed yet, none attached to Log.
class BridgeFixture : public RuntimeFixture {
protected:
    // Starts over on a fresh runtime with a fresh recording extension on it. Every object made
    // on the old runtime must be gone by then.
    void freshRuntime() noexcept {
        // The recording side cannot move to another runtime: it is remade in place on the new one.
        std::destroy_at(&native_);
        runtime_ = rt::Runtime::manual();
        std::construct_at(&native_, rt());
    }
    // Delivers the status messages posted so far.
    void deliver() { loop().runDue(); }

    RecordingExtension native_{rt()};
};

}  // namespace testing_support
