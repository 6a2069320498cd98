#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host::launcher {

// The embedded launcher service: a real HTTP server on 127.0.0.1, on the given port or (0) a free
// one, serving on its own thread from construction until destruction. It answers the three
// launcher paths with protobuf replies: the server list of ServerTable, and both activations
// accepted (`ret` 0).
// A body that does not decode as the path's request is answered with status 400.
class LauncherService {
public:
    // Raises std::runtime_error when it cannot listen there.
    explicit LauncherService(int port = 0);
    ~LauncherService();
    LauncherService(const LauncherService&) = delete;
    LauncherService& operator=(const LauncherService&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/", the form serverIP takes.
    std::string baseAddress() const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

}  // namespace host::launcher
