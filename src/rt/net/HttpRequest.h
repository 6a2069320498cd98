#pragma once

#include "rt/net/HttpHeader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt::net {

// A POST: where it goes, its headers in the order they are sent, its body, how long the
// transfer may go without any data before it ends as an I/O error, and how many bytes of reply
// (header lines and body) it takes before it ends as one.
struct HttpRequest {
    // Some thirty times a server list of 400 servers.
    static constexpr std::size_t kDefaultMaxReplyBytes = 1 << 20;

    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    std::chrono::milliseconds idleTimeout{10'000};
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

}  // namespace rt::net
