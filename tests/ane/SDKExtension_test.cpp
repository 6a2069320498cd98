#include "ane/sdk/SDKExtension.h"
#include "rt/errors/NativeError.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ane::sdk::SDKExtension;
using testing_support::RecordingExtension;
using Call = RecordingExtension::Call;

class BridgeTest : public testing_support::BridgeFixture {
protected:
    bool traced(const std::string& line) {
        return std::find(traceLines().begin(), traceLines().end(), line) != traceLines().end();
    }
    // Counts the status events each listener hears.
    static std::function<void(rt::events::Event&)> counter(int& count) {
        return [&count](rt::events::Event&) { ++count; };
    }
};

// No provider, a refusal and a provider that makes nothing all leave the bridge without context.
struct MissingCase {
    const char* name;
    std::function<void(rt::Runtime&, RecordingExtension&)> arrange;
};
const MissingCase kMissing[] = {
    {"refused", [](rt::Runtime&, RecordingExtension& native) { native.refuseToOpen(); }},
    {"opened nothing", [](rt::Runtime&, RecordingExtension& native) { native.openNothing(); }},
    {"no provider", [](rt::Runtime& runtime, RecordingExtension&) { runtime.natives().unregisterProvider("air.ane.sdk"); }},
};

TEST_F(BridgeTest, WithoutTheExtensionEveryEdgeAnswersItsFallback) {
    for (const auto& c : kMissing) {
        SCOPED_TRACE(c.name);
        freshRuntime();
        c.arrange(rt(), native_);
        SDKExtension bridge(rt());
        EXPECT_FALSE(bridge.hasExtension());
        EXPECT_TRUE(traced("SDKExtension 初始化失败"));
        EXPECT_EQ(bridge.log("t", "m"), "callLog failed");
        bridge.keshTrace("m");
        EXPECT_EQ(traceLines().back(), "m");
        EXPECT_TRUE(native_.calls().empty());
        EXPECT_THROW(bridge.asData(), rt::NativeError);
    }
}

TEST_F(BridgeTest, OpensTheExtensionOnceWithTheEmptyContextType) {
    SDKExtension bridge(rt());
    EXPECT_TRUE(bridge.hasExtension());
    EXPECT_EQ(native_.openings(), std::vector<std::string>{""});
    EXPECT_EQ(native_.context()->extensionId(), "air.ane.sdk");
    EXPECT_FALSE(traced("SDKExtension 初始化失败"));
}

TEST_F(BridgeTest, AsDataIsTheDataSharedWithTheNativeSide) {
    SDKExtension bridge(rt());
    native_.context()->setSharedData("from native");
    EXPECT_EQ(bridge.asData(), rt::native::NativeValue("from native"));
}

TEST_F(BridgeTest, LogSendsTagMessageAndLevelAndAnswersTheNativeText) {
    SDKExtension bridge(rt());
    native_.answer("log", "ok");
    EXPECT_EQ(bridge.log("t", "m", 6), "ok");
    EXPECT_EQ(bridge.log("t", "m"), "ok");
    native_.answer("log", 1);
    EXPECT_EQ(bridge.log("t", "m"), std::nullopt);  // a number is no text
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"t", "m", 6}}, {"log", {"t", "m", 4}}, {"log", {"t", "m", 4}}}));
}

TEST_F(BridgeTest, AFailingLogReachesTheCaller) {
    SDKExtension bridge(rt());
    native_.fail("log", "log broke");
    EXPECT_THROW(bridge.log("t", "m"), rt::NativeError);
    EXPECT_THROW(bridge.keshTrace("m"), rt::NativeError);
}

TEST_F(BridgeTest, KeshTraceTracesThenMakesExactlyOneLogCall) {
    SDKExtension bridge(rt());
    bridge.keshTrace("s");
    EXPECT_EQ(traceLines().back(), "s");
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"KeshTrace", "s", 4}}}));
}

TEST_F(BridgeTest, ASecondConstructionOpensNothingAndHearsNothingButCallsThrough) {
    SDKExtension first(rt());
    SDKExtension second(rt());
    EXPECT_EQ(native_.openings().size(), 1u);
    EXPECT_TRUE(second.hasExtension());
    int heardByFirst = 0, heardBySecond = 0;
    first.addEventListener("logout", counter(heardByFirst));
    second.addEventListener("logout", counter(heardBySecond));
    native_.post("logout");
    deliver();
    EXPECT_EQ(heardByFirst, 1);
    EXPECT_EQ(heardBySecond, 0);
    second.log("t", "from second");
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"t", "from second", 4}}}));
}

TEST_F(BridgeTest, AFailedFirstOpeningIsForGood) {
    native_.refuseToOpen();
    SDKExtension first(rt());
    SDKExtension second(rt());
    EXPECT_FALSE(second.hasExtension());
    EXPECT_EQ(native_.openings().size(), 1u);
}

TEST_F(BridgeTest, ABridgeBuiltAfterTheFirstIsGoneTakesItsPlaceOnTheSameContext) {
    auto first = std::make_unique<SDKExtension>(rt());
    first.reset();
    native_.post("logout");
    deliver();  // nobody listens any more: the message is dropped safely
    SDKExtension next(rt());
    int heard = 0;
    next.addEventListener("logout", counter(heard));
    native_.post("logout");
    deliver();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(native_.openings().size(), 1u);
}

// Each runtime is a fresh process to the bridge: its first bridge opens the extension again and
// hears the status messages, whatever the runtime before found, and its second opens nothing.
TEST_F(BridgeTest, EachFreshRuntimeHasItsOwnFirstBridge) {
    const bool refusedInRun[] = {false, true, false};
    for (bool refused : refusedInRun) {
        SCOPED_TRACE(refused ? "a run whose opening is refused" : "a run that opens");
        freshRuntime();
        if (refused) native_.refuseToOpen();
        SDKExtension first(rt());
        SDKExtension second(rt());
        EXPECT_EQ(native_.openings(), std::vector<std::string>{""});
        EXPECT_EQ(first.hasExtension(), !refused);
        EXPECT_EQ(second.hasExtension(), !refused);
        EXPECT_TRUE(first.chatAPI && first.gameAnalytics);
        EXPECT_FALSE(second.chatAPI || second.gameAnalytics);
        int heardByFirst = 0, heardBySecond = 0;
        first.addEventListener("logout", counter(heardByFirst));
        second.addEventListener("logout", counter(heardBySecond));
        native_.post("logout");
        deliver();
        EXPECT_EQ(heardByFirst, refused ? 0 : 1);
        EXPECT_EQ(heardBySecond, 0);
    }
}

TEST_F(BridgeTest, TwoRuntimesAliveAtOnceEachHaveTheirOwnFirstBridgeAndContext) {
    SDKExtension firstHere(rt());
    auto there = rt::Runtime::manual();
    RecordingExtension nativeThere(*there);
    SDKExtension firstThere(*there);
    SDKExtension secondHere(rt());
    EXPECT_EQ(native_.openings().size(), 1u);
    EXPECT_EQ(nativeThere.openings().size(), 1u);
    EXPECT_TRUE(firstThere.chatAPI);
    EXPECT_FALSE(secondHere.chatAPI);
    int heardHere = 0, heardThere = 0;
    firstHere.addEventListener("logout", counter(heardHere));
    firstThere.addEventListener("logout", counter(heardThere));
    nativeThere.post("logout");
    there->loop().runDue();
    EXPECT_EQ(heardThere, 1);
    EXPECT_EQ(heardHere, 0);
    native_.post("logout");
    deliver();
    EXPECT_EQ(heardHere, 1);
    EXPECT_EQ(heardThere, 1);
    secondHere.log("t", "m");
    EXPECT_EQ(native_.calls(), (std::vector<Call>{{"log", {"t", "m", 4}}}));
    EXPECT_TRUE(nativeThere.calls().empty());
}

}  // namespace
