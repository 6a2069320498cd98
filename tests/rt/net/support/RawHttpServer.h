#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace net_testing {

// Takes one connection on a free 127.0.0.1 port, keeps the request's bytes exactly as they came
// (cpp-httplib sorts headers, which would hide their order) and answers with a fixed reply.
class RawHttpServer {
public:
    explicit RawHttpServer(std::string reply);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string url(const std::string& path) const;
    std::string received() const;

private:
    void serveOne();

    std::string reply_;
    int listener_ = -1;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

}  // namespace net_testing
