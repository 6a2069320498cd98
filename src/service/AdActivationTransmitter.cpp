#include "service/AdActivationTransmitter.h"

#include "com/proto/ActivationReq.h"
#include "service/AppLoader.h"

#include <utility>

namespace service {

namespace {

com::proto::ActivationReq activation(std::optional<std::string> idfa, std::optional<std::string> macAddress) {
    com::proto::ActivationReq msg;
    msg.setIdfa(std::move(idfa));
    msg.setMac(std::move(macAddress));
    return msg;
}

}  // namespace

std::shared_ptr<AdActivationTransmitter> AdActivationTransmitter::create(rt::Runtime& runtime,
                                                                         std::optional<std::string> idfa,
                                                                         std::optional<std::string> macAddress,
                                                                         SuccessCallBack onSuccess,
                                                                         ErrorCallBack onError) {
    return sent(std::make_shared<AdActivationTransmitter>(Key{}, runtime, std::move(idfa), std::move(macAddress),
                                                          std::move(onSuccess), std::move(onError)));
}

AdActivationTransmitter::AdActivationTransmitter(Key, rt::Runtime& runtime, std::optional<std::string> idfa,
                                                 std::optional<std::string> macAddress, SuccessCallBack onSuccess,
                                                 ErrorCallBack onError)
    : ServiceBase(runtime, activation(std::move(idfa), std::move(macAddress)), std::string(PATH),
                  handing(std::move(onSuccess)), std::move(onError)) {}

void AdActivationTransmitter::onServerCallback(std::span<const std::uint8_t> reply) {
    com::proto::ActivationRes res;
    res.mergeFrom(reply);
    if (res.ret() != 0) return;
    AppLoader::setAdActived();
    if (successCallBack) successCallBack(res);
}

}  // namespace service
