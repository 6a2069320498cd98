#include "rt/net/CurlHttpClient.h"

#include "rt/errors/ArgumentError.h"

#include <algorithm>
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
               // ASCII only, as schemes are: the C locale's tolower is a library call a letter.
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(a) == lower(b);
           });
}

// Requests refused before any connection is made; they are answered like any other I/O error.
std::optional<std::string> refusal(const HttpRequest& request) {
    if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://")) {
        return "Unsupported URL: " + request.url;
    }
    for (const HttpHeader& header : request.headers) {
        // A line break would let a value smuggle further headers or a second request.
        const auto breaksLine = [](char c) { return c == '\r' || c == '\n'; };
        const bool badName = header.name.empty() || std::any_of(header.name.begin(), header.name.end(), [&](char c) {
                                 return c == ':' || breaksLine(c);
                             });
        if (badName || std::any_of(header.value.begin(), header.value.end(), breaksLine)) {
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
    for (const auto& transfer : inFlight_) curl_multi_remove_handle(multi_.get(), transfer->easy());
    inFlight_.clear();
    idle_.clear();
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
    if (inFlight_.size() < settings_.maxConnections && waiting_.empty()) {
        start(std::move(request), std::move(onOutcome));
    } else {
        waiting_.push_back(Waiting{std::move(request), std::move(onOutcome)});
    }
}

void CurlHttpClient::start(HttpRequest request, Handler onOutcome) {
    std::unique_ptr<CurlTransfer> transfer;
    if (idle_.empty()) {
        transfer = std::make_unique<CurlTransfer>();
    } else {
        transfer = std::move(idle_.back());
        idle_.pop_back();
    }
    if (!transfer->usable()) {
        deliver(std::move(onOutcome), HttpOutcome::ioError("Transfer failed: could not start the transfer"));
        return;
    }
    if (auto failure = transfer->prepare(std::move(request), std::move(onOutcome))) {
        conclude(std::move(transfer), std::move(*failure));
        return;
    }
    // The idle time-out runs from here: waiting for a turn is not silence on the network.
    transfer->touch(Clock::now());
    const CURLMcode added = curl_multi_add_handle(multi_.get(), transfer->easy());
    if (added != CURLM_OK) {
        conclude(std::move(transfer), HttpOutcome::ioError("Transfer failed: " + std::string(curl_multi_strerror(added))));
        return;
    }
    nextIdleCheck_ = std::min(nextIdleCheck_, transfer->idleDeadline());
    transfer->setSlot(inFlight_.size());
    inFlight_.push_back(std::move(transfer));
}

void CurlHttpClient::admitWaiting() {
    while (!waiting_.empty() && inFlight_.size() < settings_.maxConnections) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        start(std::move(next.request), std::move(next.onOutcome));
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
        if (CurlTransfer* transfer = ready.easy ? CurlTransfer::of(ready.easy) : nullptr) transfer->touch(now);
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

std::unique_ptr<CurlTransfer> CurlHttpClient::release(CurlTransfer& transfer) {
    curl_multi_remove_handle(multi_.get(), transfer.easy());
    const std::size_t slot = transfer.slot();
    std::unique_ptr<CurlTransfer> taken = std::move(inFlight_[slot]);
    // The last one takes the freed slot, so the list stays dense.
    if (slot + 1 != inFlight_.size()) {
        inFlight_[slot] = std::move(inFlight_.back());
        inFlight_[slot]->setSlot(slot);
    }
    inFlight_.pop_back();
    return taken;
}

void CurlHttpClient::conclude(std::unique_ptr<CurlTransfer> transfer, HttpOutcome outcome) {
    deliver(transfer->takeHandler(), std::move(outcome));
    if (idle_.size() < settings_.maxConnections) {
        transfer->clear();
        idle_.push_back(std::move(transfer));
    }
}

void CurlHttpClient::collectFinished() {
    // Every message is read before any handle leaves: a removal searches the messages still
    // queued, which made a burst of finished transfers cost the square of its size.
    finished_.clear();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        // The message dies with the handle's removal: what it says is kept first.
        if (message->msg == CURLMSG_DONE) finished_.push_back(Finished{message->easy_handle, message->data.result});
    }
    for (const Finished& done : finished_) {
        std::unique_ptr<CurlTransfer> transfer = release(*CurlTransfer::of(done.easy));
        HttpOutcome outcome = transfer->finish(done.result);
        conclude(std::move(transfer), std::move(outcome));
    }
}

void CurlHttpClient::expireIdle(Clock::time_point now) {
    if (now < nextIdleCheck_) return;
    nextIdleCheck_ = Clock::time_point::max();
    for (std::size_t i = 0; i < inFlight_.size();) {
        const auto deadline = inFlight_[i]->idleDeadline();
        if (deadline > now) {
            nextIdleCheck_ = std::min(nextIdleCheck_, deadline);
            ++i;
            continue;
        }
        // Its slot now holds the transfer that was last, which is looked at next.
        std::unique_ptr<CurlTransfer> transfer = release(*inFlight_[i]);
        HttpOutcome outcome = transfer->idleOutcome();
        conclude(std::move(transfer), std::move(outcome));
    }
}

void CurlHttpClient::failInFlight(const std::string& text) {
    // Transfers curl had already finished keep their own outcome.
    collectFinished();
    while (!inFlight_.empty()) conclude(release(*inFlight_.back()), HttpOutcome::ioError(text));
    nextIdleCheck_ = Clock::time_point::max();
    admitWaiting();
}

}  // namespace rt::net
