#include "rt/net/CurlHeaderList.h"

#include <cstddef>

namespace rt::net {

void CurlHeaderList::assign(const std::vector<HttpHeader>& headers, std::initializer_list<std::string_view> fixedLines) {
    lines_.clear();
    for (const HttpHeader& header : headers) lines_.append(header.name).append(": ").append(header.value).push_back('\0');
    for (const std::string_view line : fixedLines) lines_.append(line).push_back('\0');

    // Linked once every line is in, since appending may move the text, and by the lengths
    // appended: a zero inside a value must not start a line of its own.
    nodes_.resize(headers.size() + fixedLines.size());
    std::size_t node = 0;
    std::size_t start = 0;
    const auto link = [&](std::size_t length) {
        nodes_[node].data = lines_.data() + start;
        nodes_[node].next = node + 1 < nodes_.size() ? &nodes_[node + 1] : nullptr;
        ++node;
        start += length + 1;
    };
    for (const HttpHeader& header : headers) link(header.name.size() + 2 + header.value.size());
    for (const std::string_view line : fixedLines) link(line.size());
}

}  // namespace rt::net
