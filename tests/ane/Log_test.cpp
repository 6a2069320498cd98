#include "logging/Log.h"

#include "ane/sdk/SDKExtension.h"
#include "rt/errors/NativeError.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using logging::Log;
using Call = testing_support::RecordingExtension::Call;

class LogTest : public testing_support::BridgeFixture {
protected:
    std::shared_ptr<ane::sdk::SDKExtension> attach() {
        auto bridge = std::make_shared<ane::sdk::SDKExtension>(rt());
        Log::sdkBridge = bridge;
        return bridge;
    }
};

TEST_F(LogTest, BeforeABridgeIsAttachedLinesAreDropped) {
    ane::sdk::SDKExtension unattached(rt());
    Log::e("x");
    Log::logAt("x", "t", 3);
    EXPECT_TRUE(native_.calls().empty());
}

struct PriorityCase {
    const char* name;
    std::function<void()> write;
    Call expected;
};

TEST_F(LogTest, EachOperationWritesAtItsPriorityTagFirst) {
    auto bridge = attach();
    const PriorityCase cases[] = {
        {"v", [] { Log::v("x"); }, {"log", {"PLK", "x", 2}}},
        {"d", [] { Log::d("x"); }, {"log", {"PLK", "x", 3}}},
        {"i", [] { Log::i("x"); }, {"log", {"PLK", "x", 4}}},
        {"w with a tag", [] { Log::w("x", "t"); }, {"log", {"t", "x", 5}}},
        {"e", [] { Log::e("x"); }, {"log", {"PLK", "x", 6}}},
        {"a", [] { Log::a("x"); }, {"log", {"PLK", "x", 7}}},
        {"logAt with a message only", [] { Log::logAt("x"); }, {"log", {"PLK", "x", 4}}},
        {"logAt out of range", [] { Log::logAt("x", "t", 99); }, {"log", {"t", "x", 99}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        native_.clearCalls();
        c.write();
        EXPECT_EQ(native_.calls(), std::vector<Call>{c.expected});
    }
}

TEST_F(LogTest, ABridgeWithoutContextLosesTheLineSilently) {
    native_.refuseToOpen();
    auto bridge = attach();
    EXPECT_NO_THROW(Log::e("x"));
    EXPECT_TRUE(native_.calls().empty());
}

TEST_F(LogTest, AFailingNativeLogReachesTheCallerOfLog) {
    auto bridge = attach();
    native_.fail("log", "log broke");
    EXPECT_THROW(Log::e("x"), rt::NativeError);
}

TEST_F(LogTest, ABridgeThatIsGoneCountsAsNoneAttached) {
    attach().reset();
    EXPECT_NO_THROW(Log::e("x"));
    EXPECT_TRUE(native_.calls().empty());
}

}  // namespace
