#include "service/support/Requests.h"

#include "app/LauncherNotices.h"
#include "com/proto/ActivationReq.h"
#include "com/proto/DeviceRecordReq.h"
#include "com/proto/GameServerReq.h"
#include "service/AdActivationTransmitter.h"
#include "service/DeviceActivationTransmitter.h"
#include "service/GameServerTransmitter.h"

#include <utility>

namespace service_testing {

namespace {

com::proto::GameServerReq serverListRequest() {
    com::proto::GameServerReq req;
    req.setOperation("list");
    req.setChannelInfo("CN");
    req.setLanguage(2);
    return req;
}

std::string afterNotices(std::string what, std::int32_t ret) {
    return what + " ret=" + std::to_string(ret) + " after " + std::to_string(host::app::LauncherNotices::told().size()) +
           " notices";
}

}  // namespace

std::string_view pathOf(Kind kind) {
    switch (kind) {
        case Kind::ServerList: return service::GameServerTransmitter::PATH;
        case Kind::Device: return service::DeviceActivationTransmitter::PATH;
        case Kind::Ad: return service::AdActivationTransmitter::PATH;
    }
    return {};
}

std::vector<std::uint8_t> expectedBody(Kind kind, const std::optional<std::string>& pushToken) {
    std::vector<std::uint8_t> bytes;
    switch (kind) {
        case Kind::ServerList: serverListRequest().writeTo(bytes); break;
        case Kind::Device: {
            com::proto::DeviceRecordReq record;
            record.setMac(std::string(kMac));
            record.setIdfa(std::string(kIdfa));
            record.setSource("src");
            record.setAggregat("ANDROID");
            record.setToken(pushToken);
            record.setChannel("store");
            record.writeTo(bytes);
            break;
        }
        case Kind::Ad: {
            com::proto::ActivationReq activation;
            activation.setMac(std::string(kMac));
            activation.setIdfa(std::string(kIdfa));
            activation.writeTo(bytes);
            break;
        }
    }
    return bytes;
}

std::shared_ptr<service::ServiceBase> sendOne(rt::Runtime& runtime, Kind kind, std::vector<std::string>& heard,
                                              std::optional<std::string> pushToken) {
    auto onError = [&heard](const std::string& text) { heard.push_back("error " + text); };
    switch (kind) {
        case Kind::ServerList:
            return service::GameServerTransmitter::create(
                runtime, serverListRequest(),
                [&heard](const com::proto::GameServerRes& res) {
                    heard.push_back("servers ret=" + std::to_string(res.ret()) +
                                    " count=" + std::to_string(res.servers.size()));
                },
                onError);
        case Kind::Device:
            return service::DeviceActivationTransmitter::create(
                runtime, "store", std::string(kIdfa), std::string(kMac), "src", std::move(pushToken),
                [&heard](const com::proto::DeviceRecordRes& res) { heard.push_back(afterNotices("device", res.ret())); },
                onError);
        case Kind::Ad:
            return service::AdActivationTransmitter::create(
                runtime, std::string(kIdfa), std::string(kMac),
                [&heard](const com::proto::ActivationRes& res) { heard.push_back(afterNotices("ad", res.ret())); },
                onError);
    }
    return nullptr;
}

}  // namespace service_testing
