#include "launcher/LauncherService.h"

#include "com/proto/ActivationReq.h"
#include "com/proto/ActivationRes.h"
#include "com/proto/DeviceRecordReq.h"
#include "com/proto/DeviceRecordRes.h"
#include "com/proto/GameServerReq.h"
#include "launcher/ServerTable.h"
#include "rt/pb/DecodeError.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace host::launcher {

namespace {

template <class Message>
std::vector<std::uint8_t> encoded(const Message& message) {
    std::vector<std::uint8_t> bytes;
    message.writeTo(bytes);
    return bytes;
}

template <class Reply>
Reply accepted() {
    Reply reply;
    reply.setRet(0);
    return reply;
}

// Answers one path: its request must decode (else 400 with the decoding error's text), and the
// reply is the same bytes every time.
template <class Request>
httplib::Server::Handler answering(std::vector<std::uint8_t> reply) {
    return [reply = std::move(reply)](const httplib::Request& req, httplib::Response& res) {
        Request request;
        try {
            request.mergeFrom(std::span(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size()));
        } catch (const rt::pb::DecodeError& error) {
            res.status = 400;
            res.set_content(error.what(), "text/plain");
            return;
        }
        res.set_content(reinterpret_cast<const char*>(reply.data()), reply.size(), "application/x-protobuf");
    };
}

}  // namespace

LauncherService::LauncherService(int port) : server_(std::make_unique<httplib::Server>()) {
    server_->Post("/serverC/gameServers", answering<com::proto::GameServerReq>(encoded(ServerTable::reply())));
    server_->Post("/deviceC/deviceActivation",
                  answering<com::proto::DeviceRecordReq>(encoded(accepted<com::proto::DeviceRecordRes>())));
    server_->Post("/androidAdC/activation",
                  answering<com::proto::ActivationReq>(encoded(accepted<com::proto::ActivationRes>())));
    // One request per connection: a client's idle keep-alive connection would otherwise hold a
    // worker, and the service's shutdown, for the keep-alive time-out.
    server_->set_keep_alive_max_count(1);
    // cpp-httplib's default sets SO_REUSEPORT, with which a second service on a port in use
    // would share it silently and take half its requests; SO_REUSEADDR alone refuses that.
    const auto reuseAddress = [](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    };
    socket_t listener = INVALID_SOCKET;
    server_->set_socket_options([&listener, reuseAddress](socket_t sock) {
        reuseAddress(sock);
        listener = sock;
    });
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("the launcher service found no free port");
    } else {
        if (!server_->bind_to_port("127.0.0.1", port)) {
            throw std::runtime_error("the launcher service cannot listen on 127.0.0.1:" + std::to_string(port));
        }
        port_ = port;
    }
    // The server keeps its options: none of them may write to this constructor's locals.
    server_->set_socket_options(reuseAddress);
    // cpp-httplib listens with a backlog of 5: a burst of requests beyond it would see its
    // connects dropped and retried a second later. Listening again only widens the backlog;
    // should it fail, the narrow backlog still serves.
    static_cast<void>(::listen(listener, SOMAXCONN));
    // The socket already listens: requests sent before the thread runs wait in its backlog.
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        ended_ = true;
    });
}

LauncherService::~LauncherService() {
    // stop() does nothing before the server runs, and the join would then wait for ever: a
    // service destroyed at once (serve interrupted as it starts) waits until it runs or ended.
    while (!server_->is_running() && !ended_) std::this_thread::yield();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LauncherService::baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

}  // namespace host::launcher
