#include "rt/net/CurlTransfer.h"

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

CurlTransfer::CurlTransfer(HttpRequest request, HttpClient::Handler handler, TimePoint now)
    : request_(std::move(request)),
      handler_(std::move(handler)),
      idleTimeout_(request_.idleTimeout),
      lastActivity_(now),
      easy_(curl_easy_init()) {
    if (!easy_) {
        setupFailure_ = HttpOutcome::ioError("Transfer failed: could not start the transfer");
        return;
    }
    for (const HttpHeader& header : request_.headers) {
        if (!appendHeader(header.name + ": " + header.value)) {
            setupFailure_ = HttpOutcome::ioError("Transfer failed: out of memory");
            return;
        }
    }
    // Curl would hold a large body back for a "100 Continue" the server may never send.
    appendHeader("Expect:");

    // An empty body still needs a pointer, or curl would read the body from stdin.
    static constexpr char kNoBody[] = "";
    const char* body = request_.body.empty() ? kNoBody : reinterpret_cast<const char*>(request_.body.data());
    CURL* easy = easy_.get();
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDS, body);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    set(CURLOPT_NOPROGRESS, 0L);
    if (result != CURLE_OK) {
        setupFailure_ = HttpOutcome::ioError("Transfer failed: " + std::string(curl_easy_strerror(result)));
    }
}

bool CurlTransfer::appendHeader(const std::string& line) {
    curl_slist* head = curl_slist_append(headers_.get(), line.c_str());
    if (!head) return false;
    if (head != headers_.get()) headers_.reset(head);  // the first line makes the list
    return true;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    transfer.reply_.insert(transfer.reply_.end(), data, data + length);
    transfer.touch();
    return length;
}

std::size_t CurlTransfer::onHeader(char*, std::size_t size, std::size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->touch();
    return size * count;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (uploaded != transfer.uploaded_) {
        transfer.uploaded_ = uploaded;
        transfer.touch();
    }
    return 0;
}

HttpOutcome CurlTransfer::finish(CURLcode result) {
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
