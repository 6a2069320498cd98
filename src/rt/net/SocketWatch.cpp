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

std::size_t& SocketWatch::slotOf(curl_socket_t socket) {
    const auto index = static_cast<std::size_t>(socket);
    if (index >= slots_.size()) slots_.resize(index + 1, kNoSlot);
    return slots_[index];
}

void SocketWatch::watch(curl_socket_t socket, int what, CURL* easy) {
    if (socket < 0) return;
    if (what == CURL_POLL_REMOVE) {
        forget(socket);
        return;
    }
    std::size_t& slot = slotOf(socket);
    if (slot == kNoSlot) {
        slot = polled_.size();
        polled_.push_back(pollfd{socket, 0, 0});
        easies_.push_back(nullptr);
        ++live_;
    }
    polled_[slot].events = pollEvents(what);
    easies_[slot] = easy;
}

void SocketWatch::forget(curl_socket_t socket) {
    std::size_t& slot = slotOf(socket);
    if (slot == kNoSlot) return;
    polled_[slot] = pollfd{-1, 0, 0};
    easies_[slot] = nullptr;
    slot = kNoSlot;
    --live_;
    if (polled_.size() - live_ > polled_.size() / 2) compact();
}

void SocketWatch::compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < polled_.size(); ++i) {
        if (polled_[i].fd < 0) continue;
        polled_[kept] = polled_[i];
        easies_[kept] = easies_[i];
        slotOf(polled_[kept].fd) = kept;
        ++kept;
    }
    polled_.resize(kept);
    easies_.resize(kept);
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
