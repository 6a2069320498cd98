#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpRequest.h"
#include "rt/pb/Message.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
}

namespace service {

// One one-shot request to the launcher service. Building one (through a kind's create()) encodes
// its message, posts it at once and hands what comes back to the kind's reply handling. The
// request holds itself until its outcome has been handled, whether or not its creator keeps it.
class ServiceBase : public rt::events::EventDispatcher, public std::enable_shared_from_this<ServiceBase> {
public:
    using ErrorCallBack = std::function<void(const std::string& errorText)>;

    static constexpr std::string_view CONTENT_TYPE = "application/x-protobuf";
    static constexpr std::chrono::milliseconds IDLE_TIMEOUT{10'000};

    // Base address of the launcher service, ending in "/"; the paths are appended unchanged.
    // Read when a request is built, so a change affects later requests only.
    static inline std::string serverIP;

    // The encoded message, as sent; it stays after sending.
    std::vector<std::uint8_t> data;

protected:
    using SuccessCallBack = std::function<void(const rt::pb::Message& reply)>;

    // Only create() builds a request, so that the one built is also the one sent.
    class Key {
        explicit Key() = default;
        friend class GameServerTransmitter;
        friend class DeviceActivationTransmitter;
        friend class AdActivationTransmitter;
    };

    ServiceBase(rt::Runtime& runtime, const rt::pb::Message& msg, std::string requestUrl,
                SuccessCallBack successCallBack, ErrorCallBack errorCallBack);

    // Starts the load of a request just built and hands it back.
    template <class Kind>
    static std::shared_ptr<Kind> sent(std::shared_ptr<Kind> request) {
        request->load();
        return request;
    }

    // Erases a kind's reply type; the kind hands its callback only replies of that type.
    template <class Reply>
    static SuccessCallBack handing(std::function<void(const Reply&)> callBack) {
        if (!callBack) return {};
        return [callBack = std::move(callBack)](const rt::pb::Message& reply) {
            callBack(static_cast<const Reply&>(reply));
        };
    }

    // The kind's reply handling of the reply bytes; a reply that does not decode throws.
    virtual void onServerCallback(std::span<const std::uint8_t> reply);
    void loadCompleteHandler(std::span<const std::uint8_t> reply);
    void loadIOErrorHandler(const std::string& errorText);

    rt::net::HttpClient& loader;
    SuccessCallBack successCallBack;
    ErrorCallBack errorCallBack;
    rt::net::HttpRequest urlReq;

private:
    void load();

    std::string requestUrl;
};

}  // namespace service
