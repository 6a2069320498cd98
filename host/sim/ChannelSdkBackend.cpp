#include "sim/ChannelSdkBackend.h"

#include "sim/ChannelSdk.h"

namespace host::sim {

void ChannelSdkBackend::attach(rt::native::NativeContext& context) { sdk_->attached(context); }

rt::native::NativeValue ChannelSdkBackend::call(std::string_view function,
                                                std::span<const rt::native::NativeValue> args) {
    return sdk_->call(function, args);
}

}  // namespace host::sim
