#include "service/DeviceActivationTransmitter.h"

#include "ane/sdk/SecretMask.h"
#include "logging/Log.h"
#include "service/AppLoader.h"
#include "service/CoreRegistry.h"

#include <utility>

namespace service {

namespace {

// Logs the push-token line before anything is built, as the first step of a device report.
com::proto::DeviceRecordReq loggedRecord(const std::optional<std::string>& channelID,
                                         const std::optional<std::string>& idfa, const std::optional<std::string>& mac,
                                         const std::optional<std::string>& source,
                                         const std::optional<std::string>& token) {
    logging::Log::e(std::string(DeviceActivationTransmitter::PUSH_TOKEN_LINE) +
                    DeviceActivationTransmitter::maskedToken(token));
    com::proto::DeviceRecordReq record;
    record.setIdfa(idfa);
    record.setMac(mac);
    record.setAggregat(std::string(DeviceActivationTransmitter::AGGREGAT));
    record.setSource(source);
    record.setToken(token);
    record.setChannel(channelID);
    return record;
}

}  // namespace

std::string DeviceActivationTransmitter::maskedToken(const std::optional<std::string>& token) {
    if (!token) return "null";
    // The empty token hides nothing, and telling it from a real one helps the reader.
    return token->empty() ? std::string() : std::string(ane::sdk::SecretMask::MASK);
}

std::shared_ptr<DeviceActivationTransmitter> DeviceActivationTransmitter::create(
    rt::Runtime& runtime, std::optional<std::string> channelID, std::optional<std::string> idfa,
    std::optional<std::string> mac, std::optional<std::string> source, std::optional<std::string> token,
    SuccessCallBack onSuccess, ErrorCallBack onError) {
    return sent(std::make_shared<DeviceActivationTransmitter>(
        Key{}, runtime, std::move(channelID), std::move(idfa), std::move(mac), std::move(source), std::move(token),
        std::move(onSuccess), std::move(onError)));
}

DeviceActivationTransmitter::DeviceActivationTransmitter(Key, rt::Runtime& runtime, std::optional<std::string> channelID,
                                                         std::optional<std::string> idfa, std::optional<std::string> mac,
                                                         std::optional<std::string> source,
                                                         std::optional<std::string> token, SuccessCallBack onSuccess,
                                                         ErrorCallBack onError)
    : ServiceBase(runtime, loggedRecord(channelID, idfa, mac, source, token), std::string(PATH),
                  handing(std::move(onSuccess)), std::move(onError)),
      pushToken(std::move(token)) {}

void DeviceActivationTransmitter::onServerCallback(std::span<const std::uint8_t> reply) {
    com::proto::DeviceRecordRes res;
    res.mergeFrom(reply);
    if (res.ret() != 0) return;
    if (pushToken) CoreRegistry::onPushTokenRegistered(*pushToken);
    AppLoader::setDeviceActived();
    if (successCallBack) successCallBack(res);
}

}  // namespace service
