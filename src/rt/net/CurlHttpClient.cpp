#include "rt/net/CurlHttpClient.h"

#include "rt/errors/ArgumentError.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace rt::net {

namespace {

// Longest single wait; the loop asks again.
constexpr std::chrono::milliseconds kLongestWait{60'000};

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
    if (request.maxReplyBytes == 0) return std::string("Invalid reply-size limit");
    return std::nullopt;
}

}  // namespace

CurlHttpClient::CurlHttpClient(loop::Loop& loop) : CurlHttpClient(loop, Settings{}) {}

CurlHttpClient::CurlHttpClient(loop::Loop& loop, Settings settings) : loop_(loop), settings_(settings) {
    if (settings_.maxConnections == 0) throw ArgumentError("an HTTP client needs at least one connection");
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
    multi_.reset(curl_multi_init());
    CURLMcode result = multi_ ? CURLM_OK : CURLM_OUT_OF_MEMORY;
    const auto set = [&](CURLMoption option, auto value) {
        if (result == CURLM_OK) result = curl_multi_setopt(multi_.get(), option, value);
    };
    set(CURLMOPT_SOCKETFUNCTION, &CurlHttpClient::onSocket);
    set(CURLMOPT_SOCKETDATA, static_cast<void*>(this));
    set(CURLMOPT_TIMERFUNCTION, &CurlHttpClient::onTimer);
    set(CURLMOPT_TIMERDATA, static_cast<void*>(this));
    // Idle connections kept for reuse count too, so descriptors stay within the cap.
    set(CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(settings_.maxConnections));
    // One transfer per connection: a socket's activity then belongs to one transfer's idle time.
    set(CURLMOPT_PIPELINING, static_cast<long>(CURLPIPE_NOTHING));
    if (result != CURLM_OK) {
        multi_.reset();
        curl_global_cleanup();
        throw std::runtime_error("curl could not start");
    }
    loop_.addIoSource(*this);
}

CurlHttpClient::~CurlHttpClient() {
    loop_.removeIoSource(*this);
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), easy);
    transfers_.clear();
    waiting_.clear();
    multi_.reset();
    curl_global_cleanup();
}

int CurlHttpClient::onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void*) {
    // Nothing may throw through curl: a failure here fails the call that made it.
    try {
        static_cast<CurlHttpClient*>(self)->sockets_.watch(socket, what, easy);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CurlHttpClient::onTimer(CURLM*, long timeoutMs, void* self) {
    auto& client = *static_cast<CurlHttpClient*>(self);
    if (timeoutMs < 0) {
        client.curlTimer_.reset();
    } else {
        client.curlTimer_ = Clock::now() + std::chrono::milliseconds{timeoutMs};
    }
    return 0;
}

void CurlHttpClient::deliver(Handler handler, HttpOutcome outcome) {
    loop_.post([handler = std::move(handler), outcome = std::move(outcome)] { handler(outcome); });
}

void CurlHttpClient::post(HttpRequest request, Handler onOutcome) {
    if (auto problem = refusal(request)) {
        deliver(std::move(onOutcome), HttpOutcome::ioError(*problem));
        return;
    }
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), std::move(onOutcome));
    if (auto failure = transfer->setupFailure()) {
        deliver(transfer->takeHandler(), std::move(*failure));
        return;
    }
    if (transfers_.size() < settings_.maxConnections && waiting_.empty()) {
        start(std::move(transfer));
    } else {
        waiting_.push_back(std::move(transfer));
    }
}

void CurlHttpClient::start(std::unique_ptr<CurlTransfer> transfer) {
    // The idle time-out runs from here: waiting for a turn is not silence on the network.
    const auto now = Clock::now();
    transfer->touch(now);
    const CURLMcode added = curl_multi_add_handle(multi_.get(), transfer->easy());
    if (added != CURLM_OK) {
        deliver(transfer->takeHandler(), HttpOutcome::ioError("Transfer failed: " + std::string(curl_multi_strerror(added))));
        return;
    }
    nextIdleCheck_ = std::min(nextIdleCheck_, transfer->idleDeadline());
    CURL* easy = transfer->easy();
    transfers_.emplace(easy, std::move(transfer));
}

void CurlHttpClient::admitWaiting() {
    while (!waiting_.empty() && transfers_.size() < settings_.maxConnections) {
        std::unique_ptr<CurlTransfer> next = std::move(waiting_.front());
        waiting_.pop_front();
        start(std::move(next));
    }
}

std::chrono::milliseconds CurlHttpClient::waitFor(loop::Micros maxWait, Clock::time_point now) const {
    auto wait = std::chrono::duration_cast<std::chrono::microseconds>(std::min<loop::Micros>(maxWait, kLongestWait));
    if (curlTimer_) wait = std::min(wait, std::chrono::duration_cast<std::chrono::microseconds>(*curlTimer_ - now));
    if (nextIdleCheck_ != Clock::time_point::max()) {
        wait = std::min(wait, std::chrono::duration_cast<std::chrono::microseconds>(nextIdleCheck_ - now));
    }
    // Rounded up: a wait cut to 0 ms would spin until the deadline.
    return std::max(std::chrono::milliseconds{0}, std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void CurlHttpClient::poll(loop::Micros maxWait) {
    if (const std::error_code failed = sockets_.wait(waitFor(maxWait, Clock::now()))) {
        failInFlight("Transfer failed: waiting on sockets: " + failed.message());
        return;
    }
    const auto now = Clock::now();
    for (const SocketWatch::Ready& ready : sockets_.ready()) {
        // Any byte that moves counts, a header line cut in pieces included. Curl names no socket
        // of a transfer once it is removed, so the transfer is still there.
        if (ready.easy) CurlTransfer::of(ready.easy).touch(now);
        if (!act(ready.socket, ready.events)) return;
    }
    if (curlTimer_ && *curlTimer_ <= now) {
        curlTimer_.reset();
        if (!act(CURL_SOCKET_TIMEOUT, 0)) return;
    }
    collectFinished();
    expireIdle(now);
    admitWaiting();
}

bool CurlHttpClient::act(curl_socket_t socket, int events) {
    int running = 0;
    const CURLMcode result = curl_multi_socket_action(multi_.get(), socket, events, &running);
    if (result == CURLM_OK) return true;
    failInFlight("Transfer failed: " + std::string(curl_multi_strerror(result)));
    return false;
}

std::unique_ptr<CurlTransfer> CurlHttpClient::release(Transfers::iterator found) {
    curl_multi_remove_handle(multi_.get(), found->first);
    std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
    transfers_.erase(found);
    return transfer;
}

void CurlHttpClient::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal: read it first.
        const CURLcode result = message->data.result;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        const std::unique_ptr<CurlTransfer> transfer = release(found);
        deliver(transfer->takeHandler(), transfer->finish(result));
    }
}

void CurlHttpClient::expireIdle(Clock::time_point now) {
    if (now < nextIdleCheck_) return;
    nextIdleCheck_ = Clock::time_point::max();
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        const auto deadline = it->second->idleDeadline();
        if (deadline > now) {
            nextIdleCheck_ = std::min(nextIdleCheck_, deadline);
            ++it;
            continue;
        }
        const auto expired = it++;
        const std::unique_ptr<CurlTransfer> transfer = release(expired);
        deliver(transfer->takeHandler(), transfer->idleOutcome());
    }
}

void CurlHttpClient::failInFlight(const std::string& text) {
    // Transfers curl had already finished keep their own outcome.
    collectFinished();
    while (!transfers_.empty()) {
        const std::unique_ptr<CurlTransfer> transfer = release(transfers_.begin());
        deliver(transfer->takeHandler(), HttpOutcome::ioError(text));
    }
    nextIdleCheck_ = Clock::time_point::max();
    admitWaiting();
}

}  // namespace rt::net
