#pragma once

#include "rt/loop/IoSource.h"
#include "rt/loop/Loop.h"
#include "rt/net/CurlTransfer.h"
#include "rt/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <unordered_map>

namespace rt::net {

// The production client: every request in flight shares one curl multi handle, which the loop
// drives as an I/O source, so transfers never block it. Outcomes are posted as loop tasks.
class CurlHttpClient final : public HttpClient, public loop::IoSource {
public:
    explicit CurlHttpClient(loop::Loop& loop);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void post(HttpRequest request, Handler onOutcome) override;

    bool busy() const override { return !transfers_.empty(); }
    void poll(loop::Micros maxWait) override;

private:
    // Tells whether any transfer ended.
    bool perform();
    void collectFinished();
    void expireIdle();
    void deliver(const Handler& handler, HttpOutcome outcome);

    loop::Loop& loop_;
    CURLM* multi_;
    std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> transfers_;
};

}  // namespace rt::net
