/*
 * Stores posted requests with their handlers and sends nothing. A test later picks a request by
 * its position, counted from 0, and complete() or fail() turns its reply into an outcome. Both go
 * through answer(), which queues the handler on the loop, so nothing is heard until the loop runs.
 */
#include "support/net/RecordingHttpClient.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

void RecordingHttpClient::post(rt::net::HttpRequest request, Handler onOutcome) {
    calls_.push_back(Call{std::move(request), std::move(onOutcome)});
}

const RecordingHttpClient::Call& RecordingHttpClient::call(std::size_t index) const {
    if (index >= calls_.size()) {
        throw std::logic_error("no HTTP request #" + std::to_string(index) + " was posted (" +
                               std::to_string(calls_.size()) + " so far)");
    }
    return calls_[index];
}

// The reference points into a growing vector, so it may dangle after the next post().
const rt::net::HttpRequest& RecordingHttpClient::request(std::size_t index) const { return call(index).request; }

const rt::net::HttpRequest& RecordingHttpClient::last() const {
    if (calls_.empty()) throw std::logic_error("no HTTP request was posted");
    return calls_.back().request;
}

std::size_t RecordingHttpClient::unanswered() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.answered; }));
}

void RecordingHttpClient::complete(std::size_t index, std::vector<std::uint8_t> reply) {
    answer(index, rt::net::HttpOutcome::completion(std::move(reply)));
}

void RecordingHttpClient::fail(std::size_t index, std::string errorText) {
    answer(index, rt::net::HttpOutcome::ioError(std::move(errorText)));
}

void RecordingHttpClient::answer(std::size_t index, rt::net::HttpOutcome outcome) {
    // Called only for its range check, which throws before anything is changed.
    call(index);
    Call& answered = calls_[index];
    if (answered.answered) throw std::logic_error("HTTP request #" + std::to_string(index) + " was already answered");
    answered.answered = true;
    // The task owns copies of the handler and outcome, so a handler may post a new request even if
    // that reallocates `calls_`.
    loop_.post([handler = answered.handler, outcome = std::move(outcome)] { handler(outcome); });
}

}  // namespace testing_support
