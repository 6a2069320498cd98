#pragma once

#include "rt/net/CurlHeaderList.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpOutcome.h"
#include "rt/net/HttpRequest.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt::net {

// One request in flight: its easy handle with the buffers curl reads and writes, how much reply
// has come, when data last moved, and the handler its outcome goes to. Curl holds pointers into
// it, so it never moves. Once its outcome is out it can carry another request, on the same
// handle and buffers.
class CurlTransfer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // False when curl could not make an easy handle; such a transfer carries nothing.
    bool usable() const { return easy_ != nullptr; }
    // Readies the handle for a request; the outcome to answer with when curl refused it.
    std::optional<HttpOutcome> prepare(HttpRequest request, HttpClient::Handler handler);
    // Lets go of what the last request left (its body above all) while the transfer waits.
    void clear();

    CURL* easy() const { return easy_.get(); }
    TimePoint idleDeadline() const { return lastActivity_ + idleTimeout_; }
    // Data moved: the idle time-out starts again.
    void touch(TimePoint now) { lastActivity_ = now; }
    // Where the client keeps it while it is in flight.
    std::size_t slot() const { return slot_; }
    void setSlot(std::size_t slot) { slot_ = slot; }

    // The outcome of a transfer that curl has finished with the given result.
    HttpOutcome finish(CURLcode result);
    HttpOutcome idleOutcome() const;
    // The handler leaves with the outcome; a request has one outcome.
    HttpClient::Handler takeHandler() { return std::move(handler_); }
    // The transfer that owns an easy handle; null for a handle curl uses on its own (a newer
    // curl watches connections it is closing through one).
    static CurlTransfer* of(CURL* easy);

private:
    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    // Counts bytes of reply against the limit; false, and marked, once they pass it.
    bool take(std::size_t length);

    HttpRequest request_;
    HttpClient::Handler handler_;
    std::chrono::milliseconds idleTimeout_{0};
    TimePoint lastActivity_;
    std::size_t maxReplyBytes_ = 0;
    std::size_t received_ = 0;
    bool tooLarge_ = false;
    // The options every request shares are set on the handle.
    bool configured_ = false;
    std::size_t slot_ = 0;
    std::vector<std::uint8_t> reply_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    CurlHeaderList headers_;
    std::unique_ptr<CURL, EasyCleanup> easy_;
};

}  // namespace rt::net
