#include "service/ServiceBase.h"

#include "logging/Log.h"
#include "rt/Runtime.h"
#include "rt/net/HttpOutcome.h"

#include <utility>

namespace service {

ServiceBase::ServiceBase(rt::Runtime& runtime, const rt::pb::Message& msg, std::string path,
                         SuccessCallBack onSuccess, ErrorCallBack onError)
    : loader(runtime.http()),
      successCallBack(std::move(onSuccess)),
      errorCallBack(std::move(onError)),
      requestUrl(std::move(path)) {
    urlReq.url = serverIP + requestUrl;
    urlReq.idleTimeout = IDLE_TIMEOUT;
    urlReq.headers = {{"Content-Type", std::string(CONTENT_TYPE)}, {"Accept", std::string(CONTENT_TYPE)}};
    msg.writeTo(data);
    urlReq.body = data;
}

void ServiceBase::load() {
    // The handler owns the request until the client has run it.
    loader.post(urlReq, [self = shared_from_this()](const rt::net::HttpOutcome& outcome) {
        if (outcome.completed()) {
            self->loadCompleteHandler(outcome.reply());
        } else {
            self->loadIOErrorHandler(outcome.errorText());
        }
    });
}

void ServiceBase::onServerCallback(std::span<const std::uint8_t>) {}

// A decoding error is left to escape: the loop's uncaught-error handling reports it.
void ServiceBase::loadCompleteHandler(std::span<const std::uint8_t> reply) { onServerCallback(reply); }

void ServiceBase::loadIOErrorHandler(const std::string& errorText) {
    logging::Log::e("loadIOErrorHandler---requestUrl->" + requestUrl);
    logging::Log::e("loadIOErrorHandler---->" + errorText);
    if (errorCallBack) errorCallBack(errorText);
}

}  // namespace service
