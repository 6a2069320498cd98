#include "rt/net/support/LoopbackServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

namespace net_testing {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") { configure(); }

LoopbackServer::LoopbackServer(const std::string& certificatePath, const std::string& keyPath)
    : server_(std::make_unique<httplib::SSLServer>(certificatePath.c_str(), keyPath.c_str())), scheme_("https") {
    if (!server_->is_valid()) throw std::runtime_error("the loopback server could not load " + certificatePath);
    configure();
}

void LoopbackServer::configure() {
    // One request per connection, so that many clients at once never wait for a pool thread
    // that sits on an idle keep-alive connection.
    server_->set_keep_alive_max_count(1);
    server_->set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listener_ = socket;
    });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server found no free port");
    // cpp-httplib listens with a backlog of 5: a burst of connects beyond it would see its SYNs
    // dropped and retried a second later. Listening again only widens the backlog.
    ::listen(listener_, SOMAXCONN);
    // The socket already listens, so connections made before the thread runs wait in its backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

std::string LoopbackServer::url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::holdUntilStopped() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return stopping_; });
}

void LoopbackServer::holdUntilReleased() {
    std::unique_lock lock(mutex_);
    mostHeld_ = std::max(mostHeld_, ++held_);
    ++waiting_;
    const unsigned arrivedIn = releases_;
    released_.wait(lock, [&] { return stopping_ || releases_ != arrivedIn; });
    --held_;
}

void LoopbackServer::releaseHeld() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
        waiting_ = 0;
    }
    released_.notify_all();
}

int LoopbackServer::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

int LoopbackServer::mostHeldAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostHeld_;
}

}  // namespace net_testing
