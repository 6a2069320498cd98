#pragma once

#include "com/proto/ActivationRes.h"
#include "service/ServiceBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace service {

// Reports an advertising activation. An accepted reply (`ret` 0) tells AppLoader::setAdActived
// and then reaches the success callback; any other reply is dropped.
class AdActivationTransmitter final : public ServiceBase {
public:
    using SuccessCallBack = std::function<void(const com::proto::ActivationRes&)>;

    static constexpr std::string_view PATH = "androidAdC/activation";

    // An argument that is none leaves its field out of the message.
    static std::shared_ptr<AdActivationTransmitter> create(rt::Runtime& runtime, std::optional<std::string> idfa,
                                                           std::optional<std::string> macAddress,
                                                           SuccessCallBack successCallBack = {},
                                                           ErrorCallBack errorCallBack = {});

    AdActivationTransmitter(Key, rt::Runtime& runtime, std::optional<std::string> idfa,
                            std::optional<std::string> macAddress, SuccessCallBack successCallBack,
                            ErrorCallBack errorCallBack);

protected:
    void onServerCallback(std::span<const std::uint8_t> reply) override;
};

}  // namespace service
