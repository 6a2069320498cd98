#pragma once

#include <curl/curl.h>
#include <poll.h>

#include <chrono>
#include <cstddef>
#include <system_error>
#include <vector>

namespace rt::net {

// The sockets curl asks to have watched, each with what to wait for and the transfer it serves,
// and one wait on all of them that tells which are ready.
class SocketWatch {
public:
    struct Ready {
        curl_socket_t socket;
        int events;  // CURL_CSELECT_IN, _OUT and _ERR bits, as curl takes them
        CURL* easy;
    };

    // `what` is curl's: CURL_POLL_IN, CURL_POLL_OUT, CURL_POLL_INOUT or CURL_POLL_REMOVE.
    void watch(curl_socket_t socket, int what, CURL* easy);
    // Waits up to `wait` for a socket to be ready; an error when the system refused the wait.
    std::error_code wait(std::chrono::milliseconds wait);
    // The sockets found ready by the last wait.
    const std::vector<Ready>& ready() const { return ready_; }
    std::size_t size() const { return live_; }

private:
    void forget(curl_socket_t socket);
    void compact();

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t& slotOf(curl_socket_t socket);

    // In the order curl first named the sockets, which is the order their transfers started; a
    // forgotten one leaves a hole (fd -1, which poll skips) until holes are the half.
    std::vector<pollfd> polled_;
    std::vector<CURL*> easies_;  // beside polled_
    // By descriptor, which the system keeps small and dense.
    std::vector<std::size_t> slots_;
    std::size_t live_ = 0;
    std::vector<Ready> ready_;
};

}  // namespace rt::net
