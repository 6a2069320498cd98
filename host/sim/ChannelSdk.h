#pragma once

#include "rt/native/NativeValue.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::native {
class NativeContext;
class NativeExtensions;
}  // namespace rt::native

namespace host::sim {

// The phone's channel SDK, simulated: the native side of "air.ane.sdk". It answers every native
// function of the bridge with a plausible value of the right kind, raises rt::NativeError for a
// name it does not have, and posts the status messages a phone's SDK would after a call.
class ChannelSdk {
public:
    static constexpr std::string_view ID = "air.ane.sdk";

    // Registers a new simulated SDK as the provider of "air.ane.sdk".
    static std::shared_ptr<ChannelSdk> install(rt::native::NativeExtensions& natives);

    // Posts a status message on the context opened last, as the phone's SDK does on its own.
    void post(std::string message);
    // What the game wrote through the native log, one "<tag>/<level> <msg>" per line.
    const std::vector<std::string>& deviceLog() const { return deviceLog_; }
    std::shared_ptr<rt::native::NativeContext> context() const { return context_.lock(); }

    // The native side of one call.
    rt::native::NativeValue call(std::string_view function, std::span<const rt::native::NativeValue> args);
    void attached(rt::native::NativeContext& context);

private:
    std::vector<std::string> deviceLog_;
    std::weak_ptr<rt::native::NativeContext> context_;
};

}  // namespace host::sim
