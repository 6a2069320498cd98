#include "rt/net/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt::net {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Requests refused before any connection is made; they are answered like any other I/O error.
std::optional<std::string> refusal(const HttpRequest& request) {
    if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://")) {
        return "Unsupported URL: " + request.url;
    }
    for (const HttpHeader& header : request.headers) {
        // A line break would let a value smuggle further headers or a second request.
        const bool badName = header.name.empty() || header.name.find_first_of(":\r\n") != std::string::npos;
        if (badName || header.value.find_first_of("\r\n") != std::string::npos) {
            return "Invalid header: " + header.name;
        }
    }
    if (request.idleTimeout <= std::chrono::milliseconds{0}) return std::string("Invalid idle time-out");
    return std::nullopt;
}

}  // namespace

CurlHttpClient::CurlHttpClient(loop::Loop& loop) : loop_(loop) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
    multi_ = curl_multi_init();
    if (!multi_) {
        curl_global_cleanup();
        throw std::runtime_error("curl could not start");
    }
    loop_.addIoSource(*this);
}

CurlHttpClient::~CurlHttpClient() {
    loop_.removeIoSource(*this);
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::deliver(const Handler& handler, HttpOutcome outcome) {
    loop_.post([handler, outcome = std::move(outcome)] { handler(outcome); });
}

void CurlHttpClient::post(HttpRequest request, Handler onOutcome) {
    if (auto problem = refusal(request)) {
        deliver(onOutcome, HttpOutcome::ioError(*problem));
        return;
    }
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), std::move(onOutcome),
                                                   std::chrono::steady_clock::now());
    if (auto failure = transfer->setupFailure()) {
        deliver(transfer->handler(), std::move(*failure));
        return;
    }
    const CURLMcode added = curl_multi_add_handle(multi_, transfer->easy());
    if (added != CURLM_OK) {
        deliver(transfer->handler(), HttpOutcome::ioError("Transfer failed: " + std::string(curl_multi_strerror(added))));
        return;
    }
    CURL* easy = transfer->easy();
    transfers_.emplace(easy, std::move(transfer));
}

void CurlHttpClient::poll(loop::Micros maxWait) {
    // Outcomes just posted should run now, not after waiting on the transfers still going.
    if (perform() || transfers_.empty()) return;
    // Wake in time for the earliest idle time-out as well as for the loop's next work.
    auto wait = std::chrono::duration_cast<std::chrono::microseconds>(maxWait);
    const auto now = std::chrono::steady_clock::now();
    for (const auto& [easy, transfer] : transfers_) {
        wait = std::min(wait, std::chrono::duration_cast<std::chrono::microseconds>(transfer->idleDeadline() - now));
    }
    if (wait > std::chrono::microseconds{0}) {
        // Rounded up: a wait cut to 0 ms would spin until the deadline.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(ms, 60'000)), nullptr);
        perform();
    }
}

bool CurlHttpClient::perform() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    const std::size_t before = transfers_.size();
    collectFinished();
    expireIdle();
    return transfers_.size() != before;
}

void CurlHttpClient::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal: read it first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = transfers_.find(easy);
        if (found == transfers_.end()) continue;
        curl_multi_remove_handle(multi_, easy);
        const std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        transfers_.erase(found);
        deliver(transfer->handler(), transfer->finish(result));
    }
}

void CurlHttpClient::expireIdle() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<CURL*> expired;
    for (const auto& [easy, transfer] : transfers_) {
        if (transfer->idleDeadline() <= now) expired.push_back(easy);
    }
    for (CURL* easy : expired) {
        auto found = transfers_.find(easy);
        curl_multi_remove_handle(multi_, easy);
        const std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        transfers_.erase(found);
        deliver(transfer->handler(), transfer->idleOutcome());
    }
}

}  // namespace rt::net
