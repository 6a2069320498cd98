#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace net_testing {

// A cpp-httplib server on a free 127.0.0.1 port, serving on its own thread from start() until
// it is destroyed. Routes are added through routes() before start().
class LoopbackServer {
public:
    LoopbackServer();
    // Serves https with the given PEM certificate and key.
    LoopbackServer(const std::string& certificatePath, const std::string& keyPath);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return *server_; }
    void start();
    std::string url(std::string_view path) const;
    int port() const { return port_; }

    // For handlers that stall: returns once the server is being stopped.
    void holdUntilStopped();
    // For handlers the test lets go in groups: returns once releaseHeld() is called after the
    // handler got here, or the server is being stopped.
    void holdUntilReleased();
    void releaseHeld();
    // Handlers held and not yet released.
    int waiting() const;
    // The most handlers that were inside holdUntilReleased at once.
    int mostHeldAtOnce() const;

private:
    void configure();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    socket_t listener_ = INVALID_SOCKET;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    int held_ = 0;
    int waiting_ = 0;
    int mostHeld_ = 0;
    unsigned releases_ = 0;
};

}  // namespace net_testing
