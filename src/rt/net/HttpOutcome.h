#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt::net {

// How a request ended: completed with the reply's bytes, or an I/O error with its text.
class HttpOutcome {
public:
    static HttpOutcome completion(std::vector<std::uint8_t> reply) {
        return HttpOutcome(true, std::move(reply), {});
    }
    static HttpOutcome ioError(std::string text) { return HttpOutcome(false, {}, std::move(text)); }

    bool completed() const { return completed_; }
    // Empty for an I/O error.
    const std::vector<std::uint8_t>& reply() const { return reply_; }
    // Empty for a completion.
    const std::string& errorText() const { return errorText_; }

private:
    HttpOutcome(bool completed, std::vector<std::uint8_t> reply, std::string errorText)
        : completed_(completed), reply_(std::move(reply)), errorText_(std::move(errorText)) {}

    bool completed_;
    std::vector<std::uint8_t> reply_;
    std::string errorText_;
};

}  // namespace rt::net
