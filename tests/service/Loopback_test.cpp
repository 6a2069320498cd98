#include "app/LauncherNotices.h"
#include "com/proto/GameServerReq.h"
#include "com/proto/GameServerRes.h"
#include "launcher/LauncherService.h"
#include "launcher/ServerTable.h"
#include "rt/net/CurlHttpClient.h"
#include "rt/net/support/ClosedPort.h"
#include "rt/net/support/LoopbackServer.h"
#include "rt/net/support/RawHttpServer.h"
#include "service/GameServerTransmitter.h"
#include "service/support/Requests.h"
#include "service/support/ServiceFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>

namespace {

using namespace std::chrono_literals;
using service_testing::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The production client with a shorter idle time-out than the requests ask for, so that a
// stalled server ends a test quickly.
class ShortIdleClient final : public rt::net::HttpClient {
public:
    ShortIdleClient(rt::loop::Loop& loop, std::chrono::milliseconds idle) : inner_(loop), idle_(idle) {}
    void post(rt::net::HttpRequest request, Handler onOutcome) override {
        request.idleTimeout = idle_;
        inner_.post(std::move(request), std::move(onOutcome));
    }

private:
    rt::net::CurlHttpClient inner_;
    std::chrono::milliseconds idle_;
};

// The requests on a steady clock through a real HTTP client, against loopback servers.
class LoopbackTest : public service_testing::ServiceFixture {
protected:
    LoopbackTest() : ServiceFixture(rt::Runtime::steady()) {
        rt().setHttpClient(std::make_unique<ShortIdleClient>(rt().loop(), 300ms));
    }

    // Runs the loop until the request has been handled: only then does it release itself.
    void settle(const std::weak_ptr<service::ServiceBase>& request) {
        EXPECT_TRUE(rt().loop().runUntil([&] { return request.expired(); }, 10s)) << "the request was never handled";
    }

    std::vector<std::string> heard_;
};

TEST_F(LoopbackTest, TheWireRequestIsAPostToThePathWithBothHeadersInOrderAndTheEncodedBody) {
    for (Kind kind : {Kind::ServerList, Kind::Device, Kind::Ad}) {
        const std::string path(service_testing::pathOf(kind));
        SCOPED_TRACE(path);
        heard_.clear();
        net_testing::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        service::ServiceBase::serverIP = raw.url("/");
        std::vector<std::uint8_t> body;
        std::weak_ptr<service::ServiceBase> request;
        {
            auto sent = service_testing::sendOne(rt(), kind, heard_);
            body = sent->data;
            request = sent;
        }
        settle(request);

        const std::string seen = raw.received();
        const auto headEnd = seen.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << seen;
        std::istringstream head(seen.substr(0, headEnd));
        std::string requestLine;
        std::getline(head, requestLine);
        EXPECT_EQ(requestLine, "POST /" + path + " HTTP/1.1\r");
        std::vector<std::string> typed;
        for (std::string line; std::getline(head, line);) {
            if (line.starts_with("Content-Type:") || line.starts_with("Accept:")) typed.push_back(line);
        }
        EXPECT_THAT(typed, ElementsAre("Content-Type: application/x-protobuf\r", "Accept: application/x-protobuf\r"));
        const std::string wire = seen.substr(headEnd + 4);
        EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.end()), service_testing::expectedBody(kind, "push-tok-1"));
        EXPECT_EQ(body, service_testing::expectedBody(kind, "push-tok-1"));
    }
}

TEST_F(LoopbackTest, TheEmbeddedLauncherServiceListsItsServersAndAcceptsBothActivations) {
    host::launcher::LauncherService launcher;
    service::ServiceBase::serverIP = launcher.baseAddress();
    std::optional<com::proto::GameServerRes> list;
    std::weak_ptr<service::ServiceBase> requests[] = {
        service::GameServerTransmitter::create(rt(), {}, [&](const com::proto::GameServerRes& res) {
            list = res;
            heard_.push_back("list");
        }),
        service_testing::sendOne(rt(), Kind::Device, heard_),
        service_testing::sendOne(rt(), Kind::Ad, heard_),
    };
    for (const auto& request : requests) settle(request);

    EXPECT_EQ(list, host::launcher::ServerTable::reply());
    EXPECT_THAT(heard_, ::testing::UnorderedElementsAre("list", StartsWith("device ret=0"), StartsWith("ad ret=0")));
    EXPECT_THAT(notices(), ::testing::UnorderedElementsAre("CoreRegistry.onPushTokenRegistered(push-tok-1)",
                                                           "AppLoader.setDeviceActived()", "AppLoader.setAdActived()"));
    EXPECT_THAT(nativeCalls(), ElementsAre(errorLine("Apploader ======== DeviceActivationTransmitter pushToken->***")));
}

// Every behaviour is served under its own prefix for all three paths: serverIP picks one.
class ServedReplyTest : public LoopbackTest {
protected:
    ServedReplyTest() {
        auto& routes = server_.routes();
        routes.Post(R"(/empty/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("", "application/x-protobuf");
        });
        routes.Post(R"(/refused/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x08\x09", 2), "application/x-protobuf");  // ret -5
        });
        routes.Post(R"(/failing/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(std::string("\x08\x00", 2), "application/x-protobuf");
        });
        routes.Post(R"(/cut/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(10, "application/x-protobuf", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // drops the connection 8 bytes short
                sink.write("\x08\x00", 2);
                return true;
            });
        });
        routes.Post(R"(/broken/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x12\x05", 2), "application/x-protobuf");
        });
        routes.Post(R"(/stalled/.*)", [this](const httplib::Request&, httplib::Response& res) {
            server_.holdUntilStopped();
            res.set_content("", "application/x-protobuf");
        });
        server_.start();
    }

    void sendTo(std::string_view prefix, Kind kind) {
        service::ServiceBase::serverIP = server_.url("/" + std::string(prefix) + "/");
        std::weak_ptr<service::ServiceBase> request = service_testing::sendOne(rt(), kind, heard_);
        native_.clearCalls();
        settle(request);
    }

    net_testing::LoopbackServer server_;
};

struct ServedCase {
    const char* name;
    const char* prefix;
    Kind kind;
    std::vector<std::string> heard;
    std::vector<std::string> notices;
};

const ServedCase kServedCases[] = {
    {"empty reply: an empty server list", "empty", Kind::ServerList, {"servers ret=0 count=0"}, {}},
    {"empty reply: device accepted", "empty", Kind::Device, {"device ret=0 after 2 notices"},
     {"CoreRegistry.onPushTokenRegistered(push-tok-1)", "AppLoader.setDeviceActived()"}},
    {"empty reply: ad accepted", "empty", Kind::Ad, {"ad ret=0 after 1 notices"}, {"AppLoader.setAdActived()"}},
    {"ret not 0: the server list still reaches its callback", "refused", Kind::ServerList, {"servers ret=-5 count=0"}, {}},
    {"ret not 0: device dropped", "refused", Kind::Device, {}, {}},
    {"ret not 0: ad dropped", "refused", Kind::Ad, {}, {}},
};

TEST_F(ServedReplyTest, CompletedRepliesReachCallbacksAndNotices) {
    for (const auto& c : kServedCases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        host::app::LauncherNotices::clear();
        sendTo(c.prefix, c.kind);
        EXPECT_EQ(heard_, c.heard);
        EXPECT_EQ(notices(), c.notices);
    }
}

struct FailureCase {
    const char* name;
    const char* prefix;
    const char* errorStart;
};

const FailureCase kFailureCases[] = {
    {"status 500", "failing", "HTTP status 500"},
    {"reply cut short", "cut", "Transfer failed: "},
    {"server that stalls", "stalled", "Idle time-out: no data for 300 ms"},
};

TEST_F(ServedReplyTest, IOErrorsAreLoggedTwiceAndReachTheErrorCallback) {
    for (const auto& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        sendTo(c.prefix, Kind::Device);
        ASSERT_THAT(heard_, ElementsAre(StartsWith(std::string("error ") + c.errorStart)));
        const std::string errorText = heard_[0].substr(6);
        EXPECT_EQ(nativeCalls(), (std::vector<Call>{errorLine("loadIOErrorHandler---requestUrl->deviceC/deviceActivation"),
                                                    errorLine("loadIOErrorHandler---->" + errorText)}));
        EXPECT_THAT(notices(), IsEmpty());
    }
}

TEST_F(ServedReplyTest, AReplyThatDoesNotDecodeIsOneUncaughtErrorAndTheLoopGoesOn) {
    sendTo("broken", Kind::ServerList);
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(traceLines(), ElementsAre("Uncaught error: Invalid message length: 5"));

    sendTo("empty", Kind::Ad);
    EXPECT_THAT(heard_, ElementsAre("ad ret=0 after 1 notices"));
    EXPECT_EQ(rt().loop().uncaughtErrors(), 1u);
}

TEST_F(LoopbackTest, ARefusedConnectionIsAnIOError) {
    service::ServiceBase::serverIP = "http://127.0.0.1:" + std::to_string(net_testing::closedPort()) + "/";
    std::weak_ptr<service::ServiceBase> request = service_testing::sendOne(rt(), Kind::ServerList, heard_);
    settle(request);
    EXPECT_THAT(heard_, ElementsAre(StartsWith("error Connection failed: ")));
    ASSERT_EQ(nativeCalls().size(), 2u);
    EXPECT_EQ(nativeCalls()[0], errorLine("loadIOErrorHandler---requestUrl->serverC/gameServers"));
}

TEST_F(LoopbackTest, ManyRequestsInFlightOnOneLoopEachReachTheirOwnCallbackAndAreReleasedAfter) {
    net_testing::LoopbackServer server;
    // Answers each server-list request with its operation as ret.
    server.routes().Post("/serverC/gameServers", [](const httplib::Request& req, httplib::Response& res) {
        com::proto::GameServerReq asked;
        asked.mergeFrom(std::span(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size()));
        com::proto::GameServerRes reply;
        reply.setRet(std::stoi(std::string(asked.operation().value_or("-1"))));
        std::vector<std::uint8_t> bytes;
        reply.writeTo(bytes);
        res.set_content(reinterpret_cast<const char*>(bytes.data()), bytes.size(), "application/x-protobuf");
    });
    server.start();
    service::ServiceBase::serverIP = server.url("/");

    constexpr int kRequests = 24;
    std::vector<std::optional<std::int32_t>> rets(kRequests);
    std::vector<std::weak_ptr<service::ServiceBase>> sent;
    for (int n = 0; n < kRequests; ++n) {
        com::proto::GameServerReq req;
        req.setOperation(std::to_string(n));
        sent.push_back(service::GameServerTransmitter::create(rt(), req, [&rets, n](const com::proto::GameServerRes& res) {
            EXPECT_FALSE(rets[static_cast<std::size_t>(n)]) << "request " << n << " answered twice";
            rets[static_cast<std::size_t>(n)] = res.ret();
        }));
    }
    const auto allAnswered = [&] {
        return std::all_of(rets.begin(), rets.end(), [](const auto& ret) { return ret.has_value(); });
    };
    ASSERT_TRUE(rt().loop().runUntil(allAnswered, 20s));
    for (int n = 0; n < kRequests; ++n) EXPECT_EQ(rets[static_cast<std::size_t>(n)], n);
    for (const auto& request : sent) EXPECT_TRUE(request.expired());
}

}  // namespace
