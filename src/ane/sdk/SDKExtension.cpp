#include "ane/sdk/SDKExtension.h"

#include "ane/chat/ChatAPI.h"
#include "ane/umeng/GameAnalytics.h"
#include "rt/Runtime.h"
#include "rt/errors/NativeError.h"
#include "rt/events/EventTypes.h"
#include "rt/native/StatusEvent.h"

#include <exception>

namespace ane::sdk {
namespace {

using rt::native::NativeValue;

bool equalsTrue(const NativeValue& value) {
    if (auto flag = value.asBool()) return *flag;
    if (auto number = value.asNumber()) return *number == 1.0;
    return value.asText() == "1";
}

}  // namespace

SDKExtension::SDKExtension(rt::Runtime& runtime)
    : runtime_(runtime), classWide_(runtime.classWide().slot<ClassWide>()) {
    if (classWide_.instance) return;
    classWide_.instance = this;
    open();
    gameAnalytics = std::make_shared<umeng::GameAnalytics>(*classWide_.extContext);
    chatAPI = std::make_shared<chat::ChatAPI>(*classWide_.extContext);
}

SDKExtension::~SDKExtension() {
    if (classWide_.instance != this) return;
    classWide_.instance = nullptr;
    if (auto* opened = context(); opened && statusListener_) opened->removeEventListener(*statusListener_);
}

void SDKExtension::open() {
    // The extension is opened once per runtime; a bridge that takes the place of a destroyed
    // first one adopts what that one found.
    if (!classWide_.extContext) {
        Context opened;
        try {
            opened = runtime_.natives().createContext(EXTENSION_ID, "");
        } catch (const std::exception&) {
            opened = nullptr;
        }
        classWide_.extContext = opened;
        if (!opened) trace().write("SDKExtension 初始化失败");
    }
    if (auto* opened = context()) {
        statusListener_ = opened->addEventListener(rt::events::STATUS, [this](rt::events::Event& event) {
            if (const auto* status = dynamic_cast<const rt::native::StatusEvent*>(&event)) sdkExtStatusHandler(*status);
        });
    }
}

rt::native::NativeContext* SDKExtension::context() const {
    return classWide_.extContext ? classWide_.extContext->get() : nullptr;
}

rt::trace::Trace& SDKExtension::trace() { return runtime_.trace(); }

bool SDKExtension::hasExtension() const { return context() != nullptr; }

const NativeValue& SDKExtension::asData() const {
    const auto* opened = context();
    if (!opened) throw rt::NativeError("no native context of \"air.ane.sdk\": its data cannot be read");
    return opened->sharedData();
}

SDKExtension::Text SDKExtension::log(std::string_view tag, std::string_view msg, std::int32_t level) {
    return callText(FN_LOG, {tag, msg, level}, answer::say("callLog failed"), answer::raised);
}

void SDKExtension::keshTrace(std::string_view str) {
    trace().write(str);
    log(KESH_TRACE_TAG, str);
}

NativeValue SDKExtension::callNative(std::string_view function, Args args) {
    auto* opened = context();
    if (!opened) throw rt::NativeError("no native context of \"air.ane.sdk\" for \"" + std::string(function) + "\"");
    return opened->call(function, std::move(args));
}

SDKExtension::Outcome SDKExtension::attempt(std::string_view function, Args args, Fallback noContext,
                                            Fallback onFailure) {
    if (!hasExtension() && noContext.kind() != Fallback::Kind::AsFailingCall) return {std::nullopt, noContext};
    try {
        return {callNative(function, std::move(args)), onFailure};
    } catch (const std::exception&) {
        if (onFailure.kind() == Fallback::Kind::Raise) throw;
        return {std::nullopt, onFailure};
    }
}

SDKExtension::Text SDKExtension::callText(std::string_view function, Args args, Fallback noContext,
                                          Fallback onFailure) {
    auto outcome = attempt(function, std::move(args), noContext, onFailure);
    return outcome.result ? outcome.result->asText() : outcome.fallback.text();
}

bool SDKExtension::callIsTrue(std::string_view function, Args args, Fallback noContext, Fallback onFailure) {
    auto outcome = attempt(function, std::move(args), noContext, onFailure);
    return outcome.result ? equalsTrue(*outcome.result) : outcome.fallback.flag();
}

bool SDKExtension::callTextTrue(std::string_view function, Args args, Fallback noContext, Fallback onFailure) {
    auto outcome = attempt(function, std::move(args), noContext, onFailure);
    return outcome.result ? outcome.result->asText() == "true" : outcome.fallback.flag();
}

bool SDKExtension::callReturned(std::string_view function, Args args, Fallback noContext, Fallback onFailure) {
    auto outcome = attempt(function, std::move(args), noContext, onFailure);
    return outcome.result ? true : outcome.fallback.flag();
}

void SDKExtension::callIgnoring(std::string_view function, Args args, Fallback noContext, Fallback onFailure) {
    attempt(function, std::move(args), noContext, onFailure);
}

}  // namespace ane::sdk
