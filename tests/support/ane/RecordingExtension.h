#pragma once

#include "rt/native/NativeValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
namespace native {
class NativeContext;
}
}  // namespace rt

namespace testing_support {

// A recording native side for "air.ane.sdk": registered as its provider while it lives, it
// records every opening and call, answers what a test scripts (none by default), fails where a
// test says so, and posts status messages on the context it opened.
class RecordingExtension {
public:
    static constexpr std::string_view ID = "air.ane.sdk";

    struct Call {
        std::string function;
        std::vector<rt::native::NativeValue> args;
        friend bool operator==(const Call&, const Call&) = default;
    };
    using Responder = std::function<rt::native::NativeValue(std::span<const rt::native::NativeValue>)>;

    explicit RecordingExtension(rt::Runtime& runtime);
    ~RecordingExtension();
    RecordingExtension(const RecordingExtension&) = delete;
    RecordingExtension& operator=(const RecordingExtension&) = delete;

    // Back to the first state: opens, answers none, nothing recorded.
    void reset();

    // How opening goes: a context (the default), a refusal raised as rt::NativeError, or none.
    void refuseToOpen();
    void openNothing();

    void answer(std::string function, rt::native::NativeValue value);
    void answerWith(std::string function, Responder responder);
    // The function raises rt::NativeError with that text; failEverything makes every one do so.
    void fail(std::string function, std::string what = "no such function");
    void failEverything(std::string what = "no such function");

    // Queues a status message (the level text) on the context opened last.
    void post(std::string message);

    const std::vector<Call>& calls() const;
    void clearCalls();
    // The context types of every opening, in order.
    const std::vector<std::string>& openings() const;
    std::shared_ptr<rt::native::NativeContext> context() const;

    struct State;

private:
    rt::Runtime& runtime_;
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
