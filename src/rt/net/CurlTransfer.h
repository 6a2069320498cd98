#pragma once

#include "rt/net/HttpClient.h"
#include "rt/net/HttpOutcome.h"
#include "rt/net/HttpRequest.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt::net {

// One request in flight: its easy handle with the buffers curl reads and writes, how much reply
// has come, when data last moved, and the handler its outcome goes to. Curl holds pointers into
// it, so it never moves.
class CurlTransfer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    CurlTransfer(HttpRequest request, HttpClient::Handler handler);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_.get(); }
    // Set when the easy handle could not be made ready; such a transfer is never started.
    std::optional<HttpOutcome> setupFailure() const { return setupFailure_; }
    TimePoint idleDeadline() const { return lastActivity_ + idleTimeout_; }
    // Data moved: the idle time-out starts again.
    void touch(TimePoint now) { lastActivity_ = now; }

    // The outcome of a transfer that curl has finished with the given result.
    HttpOutcome finish(CURLcode result);
    HttpOutcome idleOutcome() const;
    // The handler leaves with the outcome; a transfer has one outcome.
    HttpClient::Handler takeHandler() { return std::move(handler_); }
    // The transfer that owns an easy handle.
    static CurlTransfer& of(CURL* easy);

private:
    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct ListCleanup {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    bool appendHeader(const std::string& line);
    // Counts bytes of reply against the limit; false, and marked, once they pass it.
    bool take(std::size_t length);

    HttpRequest request_;
    HttpClient::Handler handler_;
    std::chrono::milliseconds idleTimeout_;
    TimePoint lastActivity_;
    std::size_t maxReplyBytes_;
    std::size_t received_ = 0;
    bool tooLarge_ = false;
    std::vector<std::uint8_t> reply_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    std::unique_ptr<curl_slist, ListCleanup> headers_;
    std::unique_ptr<CURL, EasyCleanup> easy_;
    std::optional<HttpOutcome> setupFailure_;
};

}  // namespace rt::net
