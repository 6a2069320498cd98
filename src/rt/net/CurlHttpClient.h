#pragma once

#include "rt/loop/IoSource.h"
#include "rt/loop/Loop.h"
#include "rt/net/CurlTransfer.h"
#include "rt/net/HttpClient.h"
#include "rt/net/SocketWatch.h"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt::net {

// The production client: every request in flight shares one curl multi handle, which the loop
// drives as an I/O source through curl's socket interface, so transfers never block it and a
// wake-up costs what is ready, not what is in flight. Outcomes are posted as loop tasks.
class CurlHttpClient final : public HttpClient, public loop::IoSource {
public:
    struct Settings {
        // Transfers, and so connections, at once; later requests wait their turn in order.
        std::size_t maxConnections = 64;
    };

    explicit CurlHttpClient(loop::Loop& loop);
    CurlHttpClient(loop::Loop& loop, Settings settings);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void post(HttpRequest request, Handler onOutcome) override;

    bool busy() const override { return !inFlight_.empty() || !waiting_.empty(); }
    void poll(loop::Micros maxWait) override;

private:
    using Clock = std::chrono::steady_clock;
    struct MultiCleanup {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    struct Waiting {
        HttpRequest request;
        Handler onOutcome;
    };
    struct Finished {
        CURL* easy;
        CURLcode result;
    };

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* self);

    std::chrono::milliseconds waitFor(loop::Micros maxWait, Clock::time_point now) const;
    // Lets curl work on a ready socket (or its timer); false once the multi handle has failed.
    bool act(curl_socket_t socket, int events);
    void start(HttpRequest request, Handler onOutcome);
    void admitWaiting();
    void collectFinished();
    void expireIdle(Clock::time_point now);
    void failInFlight(const std::string& text);
    // Takes a transfer out of curl and out of the client.
    std::unique_ptr<CurlTransfer> release(CurlTransfer& transfer);
    // Sends the outcome on and keeps the transfer for a later request while that is worth it.
    void conclude(std::unique_ptr<CurlTransfer> transfer, HttpOutcome outcome);
    void deliver(Handler handler, HttpOutcome outcome);

    loop::Loop& loop_;
    Settings settings_;
    SocketWatch sockets_;
    std::optional<Clock::time_point> curlTimer_;
    // No idle deadline falls before it; deadlines only move later, so it is checked, not kept.
    Clock::time_point nextIdleCheck_ = Clock::time_point::max();
    // Each at its slot().
    std::vector<std::unique_ptr<CurlTransfer>> inFlight_;
    // Finished transfers with their handles, never more than can be in flight at once: making
    // and destroying a handle for each request costs more than the request's own work here.
    std::vector<std::unique_ptr<CurlTransfer>> idle_;
    std::deque<Waiting> waiting_;
    // What curl reported finished in one look, kept to spare an allocation each look.
    std::vector<Finished> finished_;
    // Last: its cleanup calls back into the members above.
    std::unique_ptr<CURLM, MultiCleanup> multi_;
};

}  // namespace rt::net
