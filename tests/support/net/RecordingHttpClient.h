#pragma once

#include "rt/loop/Loop.h"
#include "rt/net/HttpClient.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Keeps every request posted through it; the test answers each one later, with reply bytes or
// an I/O error text. The answer reaches the handler as a loop task, as the real client's does.
class RecordingHttpClient final : public rt::net::HttpClient {
public:
    explicit RecordingHttpClient(rt::loop::Loop& loop) : loop_(loop) {}

    void post(rt::net::HttpRequest request, Handler onOutcome) override;

    // Every request in the order it was posted, answered or not.
    std::size_t count() const { return calls_.size(); }
    const rt::net::HttpRequest& request(std::size_t index) const;
    const rt::net::HttpRequest& last() const;
    std::size_t unanswered() const;

    // Each request takes one answer; a second one, or one for no such request, throws std::logic_error.
    void complete(std::size_t index, std::vector<std::uint8_t> reply);
    void fail(std::size_t index, std::string errorText);

private:
    struct Call {
        rt::net::HttpRequest request;
        Handler handler;
        bool answered = false;
    };
    void answer(std::size_t index, rt::net::HttpOutcome outcome);
    const Call& call(std::size_t index) const;

    rt::loop::Loop& loop_;
    std::vector<Call> calls_;
};

}  // namespace testing_support
