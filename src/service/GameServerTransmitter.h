#pragma once

#include "com/proto/GameServerReq.h"
#include "com/proto/GameServerRes.h"
#include "service/ServiceBase.h"

#include <functional>
#include <memory>

namespace service {

// Fetches the game-server list. Every decoded reply reaches the success callback, whatever its
// `ret`: the caller reads it.
class GameServerTransmitter final : public ServiceBase {
public:
    using SuccessCallBack = std::function<void(const com::proto::GameServerRes&)>;

    static constexpr std::string_view PATH = "serverC/gameServers";

    static std::shared_ptr<GameServerTransmitter> create(rt::Runtime& runtime, const com::proto::GameServerReq& msg,
                                                         SuccessCallBack successCallBack = {},
                                                         ErrorCallBack errorCallBack = {});

    GameServerTransmitter(Key, rt::Runtime& runtime, const com::proto::GameServerReq& msg,
                          SuccessCallBack successCallBack, ErrorCallBack errorCallBack);

protected:
    void onServerCallback(std::span<const std::uint8_t> reply) override;
};

}  // namespace service
