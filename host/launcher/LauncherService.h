#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host::launcher {

// The embedded launcher service: a real HTTP server on 127.0.0.1, on a free port, serving on its
// own thread from construction until destruction. It answers the three launcher paths with
// protobuf replies: the server list of ServerTable, and both activations accepted (`ret` 0).
// A body that does not decode as the path's request is answered with status 400.
class LauncherService {
public:
    LauncherService();
    ~LauncherService();
    LauncherService(const LauncherService&) = delete;
    LauncherService& operator=(const LauncherService&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/", the form serverIP takes.
    std::string baseAddress() const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace host::launcher
