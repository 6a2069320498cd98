#include "logging/Log.h"

#include "ane/sdk/SDKExtension.h"
#include "rt/Runtime.h"
#include "rt/classes/ClassWideState.h"
#include "rt/errors/NativeError.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using ane::sdk::SDKExtension;
using logging::Log;
using testing_support::RecordingExtension;
using Call = RecordingExtension::Call;

class LogTest : public testing_support::BridgeFixture {
protected:
    std::shared_ptr<SDKExtension> attach() {
        auto bridge = std::make_shared<SDKExtension>(rt());
        Log::sdkBridge = bridge;
        return bridge;
    }
};

TEST_F(LogTest, BeforeABridgeIsAttachedLinesAreDropped) {
    SDKExtension unattached(rt());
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

TEST_F(LogTest, EachFreshRuntimeIsSilentUntilItsOwnBridgeIsAttached) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        freshRuntime();
        auto bridge = std::make_shared<SDKExtension>(rt());
        Log::e("before");
        EXPECT_TRUE(native_.calls().empty());
        Log::sdkBridge = bridge;
        Log::e("after");
        EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"PLK", "after", 6}}}));
    }
}

// Log is given no runtime: it writes through the bridge attached in the newest runtime that
// lives, and a bridge is attached in the runtime it was made on.
TEST_F(LogTest, WithTwoRuntimesAliveLinesGoThroughTheNewestRuntimesBridge) {
    auto here = std::make_shared<SDKExtension>(rt());
    {
        auto there = rt::Runtime::manual();
        RecordingExtension nativeThere(*there);
        auto bridgeThere = std::make_shared<SDKExtension>(*there);
        Log::sdkBridge = here;
        Log::e("dropped: the newest runtime has none attached");
        EXPECT_EQ(Log::sdkBridge.lock(), nullptr);
        Log::sdkBridge = bridgeThere;
        Log::e("there");
        EXPECT_EQ(Log::sdkBridge.lock(), bridgeThere);
        EXPECT_EQ(nativeThere.calls(), (std::vector<Call>{{"log", {"PLK", "there", 6}}}));
        bridgeThere.reset();
    }
    Log::e("here");
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"PLK", "here", 6}}}));
    Log::sdkBridge = nullptr;  // detaches in the newest runtime
    Log::e("dropped: detached");
    EXPECT_EQ(native_.calls().size(), 1u);
}

TEST(LogWithoutRuntime, DropsLinesAndHasNoBridge) {
    ASSERT_EQ(rt::classes::ClassWideState::newest(), nullptr);
    EXPECT_NO_THROW(Log::e("x"));
    EXPECT_NO_THROW(Log::sdkBridge = nullptr);
    EXPECT_EQ(Log::sdkBridge.lock(), nullptr);
}

}  // namespace
