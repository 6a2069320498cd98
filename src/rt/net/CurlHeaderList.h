#pragma once

#include "rt/net/HttpHeader.h"

#include <curl/curl.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rt::net {

// The header lines of a request as the list curl reads. Curl only reads the list and leaves
// freeing it to its owner, so the nodes and their lines live in two buffers of our own that a
// reused transfer keeps: a request costs no allocation per line.
class CurlHeaderList {
public:
    CurlHeaderList() = default;
    CurlHeaderList(const CurlHeaderList&) = delete;
    CurlHeaderList& operator=(const CurlHeaderList&) = delete;

    // Each header as "name: value", in order, then the fixed lines as they stand.
    void assign(const std::vector<HttpHeader>& headers, std::initializer_list<std::string_view> fixedLines);
    curl_slist* get() { return nodes_.empty() ? nullptr : nodes_.data(); }

private:
    std::string lines_;  // every line with its terminating zero
    std::vector<curl_slist> nodes_;
};

}  // namespace rt::net
