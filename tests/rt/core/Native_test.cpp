/*
 * Checks the bridge between the runtime and native extensions: a provider is registered under an
 * id, a context is created from that id, and calls on the context go to the provider's backend.
 * Values and errors come straight back from a call, while status messages are queued and reach
 * listeners when the loop runs. Each test has a fresh runtime with the echo backend registered
 * under "air.test".
 */
#include "rt/Runtime.h"
#include "rt/errors/NativeError.h"
#include "rt/native/StatusEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::native::NativeValue;

class EchoBackend : public rt::native::NativeBackend {
public:
    NativeValue call(std::string_view function, std::span<const NativeValue> args) override {
        if (function == "echo") return args.empty() ? NativeValue() : args[0];
        // The text ends in the lead byte of a two-byte UTF-8 sequence whose second byte is absent.
        if (function == "bad") return NativeValue(std::string("caf\xC3"));
        throw rt::NativeError("no function " + std::string(function));
    }
};

class NativeExtensions : public ::testing::Test {
protected:
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    void SetUp() override {
        // The factory makes a new backend whenever it is called, so contexts share none.
        runtime_->natives().registerProvider("air.test", [](std::string_view) { return std::make_unique<EchoBackend>(); });
    }
};

TEST_F(NativeExtensions, AnUnknownIdOpensNothing) {
    EXPECT_EQ(runtime_->natives().createContext("air.none", ""), nullptr);
}

TEST_F(NativeExtensions, AProviderMayRefuseByRaising) {
    // The return type is written out because the body just throws, and the lambda would otherwise
    // be taken to return void. A refusal reaches the caller as the error, unlike an unknown id,
    // which gives null.
    runtime_->natives().registerProvider("air.refuse", [](std::string_view) -> std::unique_ptr<rt::native::NativeBackend> {
        throw rt::NativeError("refused");
    });
    EXPECT_THROW(runtime_->natives().createContext("air.refuse", ""), rt::NativeError);
}

TEST_F(NativeExtensions, CallsAnswerValuesOrRaise) {
    auto context = runtime_->natives().createContext("air.test", "");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->call("echo", {NativeValue(7)}), NativeValue(7));
    EXPECT_EQ(context->call("echo", {NativeValue("x")}).asText(), "x");
    EXPECT_THROW(context->call("missing"), rt::NativeError);
    EXPECT_THROW(context->call(""), rt::NativeError);
}

TEST_F(NativeExtensions, TextFromTheNativeSideIsMadeWellFormed) {
    auto context = runtime_->natives().createContext("air.test", "");
    // The broken byte is replaced by U+FFFD, which is EF BF BD in UTF-8; the readable part is
    // kept.
    EXPECT_EQ(context->call("bad").asText(), "caf\xEF\xBF\xBD");
}

TEST_F(NativeExtensions, StatusArrivesLaterAsALoopTaskInOrder) {
    auto context = runtime_->natives().createContext("air.test", "");
    std::vector<std::string> heard;
    context->addEventListener(rt::events::STATUS, [&](rt::events::Event& e) {
        auto& status = static_cast<rt::native::StatusEvent&>(e);
        heard.push_back(status.code() + "/" + status.level());
    });
    context->postStatus("c", "first");
    context->postStatus("c", "second");
    // Posting calls no listener by itself; both messages wait for runDue().
    EXPECT_TRUE(heard.empty());
    runtime_->loop().runDue();
    EXPECT_EQ(heard, (std::vector<std::string>{"c/first", "c/second"}));
}

TEST_F(NativeExtensions, NoStatusReachesADisposedContext) {
    auto context = runtime_->natives().createContext("air.test", "");
    int heard = 0;
    context->addEventListener(rt::events::STATUS, [&](rt::events::Event&) { ++heard; });
    context->postStatus("c", "late");
    // The message is already queued here, and disposing still keeps it from the listener.
    // Afterwards even "echo", which the backend knows, raises.
    context->dispose();
    runtime_->loop().runDue();
    EXPECT_EQ(heard, 0);
    EXPECT_THROW(context->call("echo"), rt::NativeError);
}

TEST(NativeValues, KindsDoNotConvert) {
    EXPECT_EQ(NativeValue(1).asText(), std::nullopt);
    EXPECT_EQ(NativeValue("1").asInt(), std::nullopt);
    EXPECT_EQ(NativeValue(true).asNumber(), std::nullopt);
    // The one widening allowed here: an integer reads as a number, though a bool does not, nor
    // does text read as an integer.
    EXPECT_EQ(NativeValue(2).asNumber(), 2.0);
    EXPECT_EQ(NativeValue(NativeValue::Array{1, "a"}).describe(), "[1, \"a\"]");
}

}  // namespace
