#include "rt/net/CurlTransfer.h"

#include <algorithm>
#include <string>

namespace rt::net {

namespace {

std::string detail(CURLcode result, const char* errorBuffer) {
    return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
}

bool isConnectFailure(CURLcode result) {
    return result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
           result == CURLE_COULDNT_RESOLVE_PROXY;
}

bool isTlsFailure(CURLcode result) {
    switch (result) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

}  // namespace

CurlTransfer::CurlTransfer() : easy_(curl_easy_init()) {}

std::optional<HttpOutcome> CurlTransfer::prepare(HttpRequest request, HttpClient::Handler handler) {
    request_ = std::move(request);
    handler_ = std::move(handler);
    idleTimeout_ = request_.idleTimeout;
    maxReplyBytes_ = request_.maxReplyBytes;
    received_ = 0;
    tooLarge_ = false;
    reply_.clear();
    errorBuffer_[0] = '\0';
    // Curl would hold a large body back for a "100 Continue" the server may never send.
    headers_.assign(request_.headers, {"Expect:"});

    CURL* easy = easy_.get();
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy, option, value);
    };
    // What every request shares is set once a handle: a handle keeps its options from one
    // request to the next, and setting them again (or resetting them all) costs about as much
    // as the rest of a small request's setup.
    if (!configured_) {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_POST, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        set(CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(this));
        set(CURLOPT_PRIVATE, static_cast<void*>(this));
        configured_ = result == CURLE_OK;
    }
    // Every option that differs between requests is set for each one, so nothing of the last
    // request carries over.
    // An empty body still needs a pointer, or curl would read the body from stdin.
    static constexpr char kNoBody[] = "";
    const char* body = request_.body.empty() ? kNoBody : reinterpret_cast<const char*>(request_.body.data());
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_POSTFIELDS, body);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_HTTPHEADER, headers_.get());
    // A declared length past the limit is refused before any of the body comes.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
    if (result != CURLE_OK) return HttpOutcome::ioError("Transfer failed: " + std::string(curl_easy_strerror(result)));
    return std::nullopt;
}

void CurlTransfer::clear() {
    request_ = HttpRequest{};
    handler_ = nullptr;
    reply_ = {};
}

CurlTransfer* CurlTransfer::of(CURL* easy) {
    char* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return reinterpret_cast<CurlTransfer*>(self);
}

bool CurlTransfer::take(std::size_t length) {
    if (length > maxReplyBytes_ - received_) {
        tooLarge_ = true;
        return false;
    }
    received_ += length;
    return true;
}

// A count other than the one given makes curl end the transfer.
std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    if (!transfer.take(length)) return 0;
    std::vector<std::uint8_t>& reply = transfer.reply_;
    if (reply.size() + length > reply.capacity()) {
        // Grown by doubling, but never past the limit, so the limit bounds the memory too.
        reply.reserve(std::min(transfer.maxReplyBytes_, std::max(reply.size() + length, 2 * reply.capacity())));
    }
    // As bytes, so the copy is one block move rather than a conversion per character.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    reply.insert(reply.end(), bytes, bytes + length);
    return length;
}

std::size_t CurlTransfer::onHeader(char*, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    return static_cast<CurlTransfer*>(self)->take(length) ? length : 0;
}

HttpOutcome CurlTransfer::finish(CURLcode result) {
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return HttpOutcome::ioError("Reply too large: over " + std::to_string(maxReplyBytes_) + " bytes");
    }
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200 && status <= 299) return HttpOutcome::completion(std::move(reply_));
        return HttpOutcome::ioError("HTTP status " + std::to_string(status));
    }
    const char* category = isConnectFailure(result) ? "Connection failed: "
                           : isTlsFailure(result)   ? "TLS failure: "
                                                    : "Transfer failed: ";
    return HttpOutcome::ioError(category + detail(result, errorBuffer_.data()));
}

HttpOutcome CurlTransfer::idleOutcome() const {
    return HttpOutcome::ioError("Idle time-out: no data for " + std::to_string(idleTimeout_.count()) + " ms");
}

}  // namespace rt::net
