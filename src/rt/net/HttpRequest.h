#pragma once

#include "rt/net/HttpHeader.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace rt::net {

// A POST: where it goes, its headers in the order they are sent, its body, and how long the
// transfer may go without any data before it ends as an I/O error.
struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    std::chrono::milliseconds idleTimeout{10'000};
};

}  // namespace rt::net
