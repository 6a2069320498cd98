#include "rt/net/SocketWatch.h"

#include <cerrno>

namespace rt::net {

namespace {

short pollEvents(int what) {
    return static_cast<short>((what & CURL_POLL_IN ? POLLIN : 0) | (what & CURL_POLL_OUT ? POLLOUT : 0));
}

int curlEvents(short revents) {
    // A hang-up is read as such; curl learns of it on reading.
    return (revents & (POLLIN | POLLPRI | POLLHUP) ? CURL_CSELECT_IN : 0) | (revents & POLLOUT ? CURL_CSELECT_OUT : 0) |
           (revents & (POLLERR | POLLNVAL) ? CURL_CSELECT_ERR : 0);
}

}  // namespace

void SocketWatch::watch(curl_socket_t socket, int what, CURL* easy) {
    if (what == CURL_POLL_REMOVE) {
        forget(socket);
        return;
    }
    const auto [slot, added] = slots_.try_emplace(socket, polled_.size());
    if (added) {
        polled_.push_back(pollfd{socket, pollEvents(what), 0});
        easies_.push_back(easy);
        return;
    }
    polled_[slot->second].events = pollEvents(what);
    easies_[slot->second] = easy;
}

void SocketWatch::forget(curl_socket_t socket) {
    const auto found = slots_.find(socket);
    if (found == slots_.end()) return;
    const std::size_t slot = found->second;
    slots_.erase(found);
    // The last socket takes the freed slot.
    if (slot + 1 != polled_.size()) {
        polled_[slot] = polled_.back();
        easies_[slot] = easies_.back();
        slots_[polled_[slot].fd] = slot;
    }
    polled_.pop_back();
    easies_.pop_back();
}

std::error_code SocketWatch::wait(std::chrono::milliseconds wait) {
    ready_.clear();
    const int found = ::poll(polled_.data(), static_cast<nfds_t>(polled_.size()), static_cast<int>(wait.count()));
    if (found < 0) return errno == EINTR ? std::error_code{} : std::error_code(errno, std::generic_category());
    for (std::size_t i = 0; i < polled_.size() && ready_.size() < static_cast<std::size_t>(found); ++i) {
        if (polled_[i].revents != 0) ready_.push_back(Ready{polled_[i].fd, curlEvents(polled_[i].revents), easies_[i]});
    }
    return {};
}

}  // namespace rt::net
