#pragma once

#include "rt/net/HttpOutcome.h"
#include "rt/net/HttpRequest.h"

#include <functional>

namespace rt::net {

// Sends POST requests. Each request is answered exactly once, by a loop task that runs its
// handler with the outcome; never from inside post(). A handler that throws is the loop's
// uncaught error. Destroying a client abandons what is still in flight: those handlers never run.
class HttpClient {
public:
    using Handler = std::function<void(const HttpOutcome&)>;

    virtual ~HttpClient() = default;
    virtual void post(HttpRequest request, Handler onOutcome) = 0;
};

}  // namespace rt::net
