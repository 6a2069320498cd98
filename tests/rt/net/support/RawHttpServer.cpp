/*
 * Serves one connection at socket level on a thread of its own: it reads one request, then sends
 * the bytes given to the constructor or to feed(). The mutex guards the bytes, flags and
 * connection number shared with the test's thread, and fed_ wakes the server for new bytes or for
 * stopping.
 */
#include "rt/net/support/RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace net_testing {

namespace {

// Content-Length of a complete header block, or 0.
std::size_t contentLength(const std::string& head) {
    // The match is exact in case and spacing. The leading line break keeps it off the request
    // line, and strtoul stops at the '\r' after the digits.
    const std::string key = "\r\nContent-Length: ";
    const auto at = head.find(key);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + key.size(), nullptr, 10);
}

}  // namespace

// The delegated constructor has already started the thread, hence the lock. No wake-up is needed:
// the thread waits on fed_ only after a client has connected, and the port isn't given out before
// construction ends.
RawHttpServer::RawHttpServer(std::string reply) : RawHttpServer() {
    std::lock_guard lock(mutex_);
    pending_ = std::move(reply);
    closeWhenSent_ = true;
}

RawHttpServer::RawHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the raw server could not listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since the thread uses listener_ at once.
    thread_ = std::thread([this] { serveOne(); });
}

RawHttpServer::~RawHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Wakes a send that the client no longer reads.
        if (connection_ >= 0) ::shutdown(connection_, SHUT_RDWR);
    }
    fed_.notify_all();
    // Wakes an accept that never got its connection.
    ::shutdown(listener_, SHUT_RDWR);
    // Joined before the listener is closed, so accept() never works on a number that is already
    // free.
    thread_.join();
    ::close(listener_);
}

std::string RawHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string RawHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void RawHttpServer::feed(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        // Bytes fed before the request has arrived stay here until answer() gets to them.
        pending_ += bytes;
    }
    fed_.notify_all();
}

void RawHttpServer::serveOne() {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    {
        std::lock_guard lock(mutex_);
        connection_ = connection;
    }
    answer(connection);
    std::lock_guard lock(mutex_);
    // Cleared under the lock, so the destructor can't shut down a closed number that the system
    // may have given out again.
    connection_ = -1;
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

void RawHttpServer::answer(int connection) {
    std::string bytes;
    char chunk[4096];
    while (true) {
        const auto headEnd = bytes.find("\r\n\r\n");
        if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + contentLength(bytes.substr(0, headEnd + 2))) {
            break;
        }
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        // 0 means that the client closed and a negative value is an error; what came before is
        // still recorded.
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    std::unique_lock lock(mutex_);
    received_ = bytes;
    while (true) {
        fed_.wait(lock, [this] { return stopping_ || closeWhenSent_ || !pending_.empty(); });
        if (stopping_) return;
        // Taken out under the lock and sent without it, so feed(), received() and the destructor
        // aren't blocked by a slow send.
        const std::string sending = std::move(pending_);
        pending_.clear();
        lock.unlock();
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; SIGPIPE would end the
        // whole test process.
        const bool sent = ::send(connection, sending.data(), sending.size(), MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(sending.size());
        lock.lock();
        // A fixed reply ends the connection once sent; otherwise the loop waits for the next
        // feed().
        if (!sent || (closeWhenSent_ && pending_.empty())) return;
    }
}

}  // namespace net_testing
