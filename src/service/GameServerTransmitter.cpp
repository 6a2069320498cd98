#include "service/GameServerTransmitter.h"

#include <utility>

namespace service {

std::shared_ptr<GameServerTransmitter> GameServerTransmitter::create(rt::Runtime& runtime,
                                                                     const com::proto::GameServerReq& msg,
                                                                     SuccessCallBack onSuccess,
                                                                     ErrorCallBack onError) {
    return sent(std::make_shared<GameServerTransmitter>(Key{}, runtime, msg, std::move(onSuccess),
                                                        std::move(onError)));
}

GameServerTransmitter::GameServerTransmitter(Key, rt::Runtime& runtime, const com::proto::GameServerReq& msg,
                                             SuccessCallBack onSuccess, ErrorCallBack onError)
    : ServiceBase(runtime, msg, std::string(PATH), handing(std::move(onSuccess)), std::move(onError)) {}

void GameServerTransmitter::onServerCallback(std::span<const std::uint8_t> reply) {
    com::proto::GameServerRes res;
    res.mergeFrom(reply);
    if (successCallBack) successCallBack(res);
}

}  // namespace service
