#pragma once

#include "rt/native/NativeBackend.h"

#include <memory>

namespace host::sim {

class ChannelSdk;

// One opened context's native side: hands every call to the simulated SDK.
class ChannelSdkBackend : public rt::native::NativeBackend {
public:
    explicit ChannelSdkBackend(std::shared_ptr<ChannelSdk> sdk) : sdk_(std::move(sdk)) {}

    void attach(rt::native::NativeContext& context) override;
    rt::native::NativeValue call(std::string_view function, std::span<const rt::native::NativeValue> args) override;

private:
    std::shared_ptr<ChannelSdk> sdk_;
};

}  // namespace host::sim
