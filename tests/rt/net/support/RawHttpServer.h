#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace net_testing {

// Takes one connection on a free 127.0.0.1 port and keeps the request's bytes exactly as they
// came (cpp-httplib sorts headers, which would hide their order). Given a reply, it sends it
// once the request is in and closes; without one, it sends what the test feeds it, when it is
// fed, until it is destroyed.
class RawHttpServer {
public:
    explicit RawHttpServer(std::string reply);
    RawHttpServer();
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string url(const std::string& path) const;
    std::string received() const;
    // Queued until the request has been read, then sent as it is.
    void feed(std::string bytes);

private:
    void serveOne();
    void answer(int connection);

    int listener_ = -1;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable fed_;
    std::string received_;
    std::string pending_;
    bool closeWhenSent_ = false;
    bool stopping_ = false;
    int connection_ = -1;
    std::thread thread_;
};

}  // namespace net_testing
