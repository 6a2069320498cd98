/*
 * Plays the native side of an extension for tests. The constructor registers a provider; opening a
 * context runs it, and it then refuses, gives nothing or makes a backend that records and answers
 * calls. The extension object, the provider and the backends share one State, so what a test
 * scripts later also affects contexts that are already open.
 */
#include "support/ane/RecordingExtension.h"

#include "rt/Runtime.h"
#include "rt/errors/NativeError.h"
#include "rt/native/NativeBackend.h"
#include "rt/native/NativeContext.h"

namespace testing_support {

using rt::native::NativeValue;

// Held by shared pointer, so a backend can still use it after the RecordingExtension is gone.
struct RecordingExtension::State {
    enum class Opening { Context, Refuse, Nothing } opening = Opening::Context;
    std::vector<Call> calls;
    std::vector<std::string> openings;
    // The transparent comparator lets find() take the string_view of a call without building a
    // string.
    std::map<std::string, Responder, std::less<>> responders;
    std::map<std::string, std::string, std::less<>> failures;
    std::optional<std::string> failAll;
    // Weak, so that recording a context does not keep it alive.
    std::weak_ptr<rt::native::NativeContext> context;
};

namespace {

class RecordingBackend : public rt::native::NativeBackend {
public:
    explicit RecordingBackend(std::shared_ptr<RecordingExtension::State> state) : state_(std::move(state)) {}

    // A later context replaces the earlier one, so post() reaches the one attached last.
    void attach(rt::native::NativeContext& context) override { state_->context = context.weak_from_this(); }

    NativeValue call(std::string_view function, std::span<const NativeValue> args) override {
        // Recorded before anything can throw, so failed calls are listed too. The arguments are
        // copied because the span only views the caller's values.
        state_->calls.push_back({std::string(function), {args.begin(), args.end()}});
        if (state_->failAll) throw rt::NativeError(*state_->failAll);
        // A failure wins over an answer for the same function: after both answer("f", v) and
        // fail("f"), a call throws until reset().
        if (auto failure = state_->failures.find(function); failure != state_->failures.end())
            throw rt::NativeError(failure->second);
        if (auto responder = state_->responders.find(function); responder != state_->responders.end())
            return responder->second(args);
        return {};
    }

private:
    std::shared_ptr<RecordingExtension::State> state_;
};

}  // namespace

RecordingExtension::RecordingExtension(rt::Runtime& runtime)
    : runtime_(runtime), state_(std::make_shared<State>()) {
    runtime_.natives().registerProvider(
        std::string(ID), [state = state_](std::string_view contextType) -> std::unique_ptr<rt::native::NativeBackend> {
            // Noted before the outcome is chosen, so openings that are refused or give nothing
            // count as well.
            state->openings.emplace_back(contextType);
            if (state->opening == State::Opening::Refuse) throw rt::NativeError("extension refused to open");
            if (state->opening == State::Opening::Nothing) return nullptr;
            return std::make_unique<RecordingBackend>(state);
        });
}

// Uses the runtime, which therefore has to outlive this object.
RecordingExtension::~RecordingExtension() { runtime_.natives().unregisterProvider(ID); }

// Replaces the contents in place, since the provider and backends hold the same State. The context
// is carried over so that post() still reaches one opened before the reset.
void RecordingExtension::reset() {
    auto context = state_->context;
    *state_ = State{};
    state_->context = std::move(context);
}

void RecordingExtension::refuseToOpen() { state_->opening = State::Opening::Refuse; }
void RecordingExtension::openNothing() { state_->opening = State::Opening::Nothing; }

void RecordingExtension::answer(std::string function, NativeValue value) {
    // Shares one map with answerWith(), so the latest of the two calls for a function decides its
    // answer.
    state_->responders.insert_or_assign(std::move(function),
                                        [value = std::move(value)](std::span<const NativeValue>) { return value; });
}

void RecordingExtension::answerWith(std::string function, Responder responder) {
    state_->responders.insert_or_assign(std::move(function), std::move(responder));
}

void RecordingExtension::fail(std::string function, std::string what) {
    state_->failures.insert_or_assign(std::move(function), std::move(what));
}

void RecordingExtension::failEverything(std::string what) { state_->failAll = std::move(what); }

void RecordingExtension::post(std::string message) {
    // Does nothing when no context was attached or the last one has been destroyed.
    if (auto opened = state_->context.lock()) opened->postStatus("status", std::move(message));
}

const std::vector<RecordingExtension::Call>& RecordingExtension::calls() const { return state_->calls; }
void RecordingExtension::clearCalls() { state_->calls.clear(); }
const std::vector<std::string>& RecordingExtension::openings() const { return state_->openings; }
std::shared_ptr<rt::native::NativeContext> RecordingExtension::context() const { return state_->context.lock(); }

}  // namespace testing_support
