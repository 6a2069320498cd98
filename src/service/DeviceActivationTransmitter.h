#pragma once

#include "com/proto/DeviceRecordReq.h"
#include "com/proto/DeviceRecordRes.h"
#include "service/ServiceBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace service {

// Reports the device's activation record. An accepted reply (`ret` 0) tells
// CoreRegistry::onPushTokenRegistered (when a push token was given, the empty one included),
// then AppLoader::setDeviceActived, then reaches the success callback; any other is dropped.
class DeviceActivationTransmitter final : public ServiceBase {
public:
    using SuccessCallBack = std::function<void(const com::proto::DeviceRecordRes&)>;

    static constexpr std::string_view PATH = "deviceC/deviceActivation";
    static constexpr std::string_view AGGREGAT = "ANDROID";
    static constexpr std::string_view PUSH_TOKEN_LINE = "Apploader ======== DeviceActivationTransmitter pushToken->";

    // An argument that is none leaves its field out of the record. Writes the push-token line
    // (masked) through Log first; if that native call fails, nothing is sent and the error
    // reaches the caller.
    static std::shared_ptr<DeviceActivationTransmitter> create(
        rt::Runtime& runtime, std::optional<std::string> channelID, std::optional<std::string> idfa,
        std::optional<std::string> mac, std::optional<std::string> source,
        std::optional<std::string> pushToken = std::nullopt, SuccessCallBack successCallBack = {},
        ErrorCallBack errorCallBack = {});

    DeviceActivationTransmitter(Key, rt::Runtime& runtime, std::optional<std::string> channelID,
                                std::optional<std::string> idfa, std::optional<std::string> mac,
                                std::optional<std::string> source, std::optional<std::string> pushToken,
                                SuccessCallBack successCallBack, ErrorCallBack errorCallBack);

    // What the push-token line shows of a token: "null" for none, never the token itself.
    static std::string maskedToken(const std::optional<std::string>& token);

protected:
    void onServerCallback(std::span<const std::uint8_t> reply) override;

private:
    std::optional<std::string> pushToken;
};

}  // namespace service
