#pragma once

#include <string>

namespace rt::net {

// One request header line, sent as "name: value".
struct HttpHeader {
    std::string name;
    std::string value;

    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

}  // namespace rt::net
