#include "app/LauncherNotices.h"
#include "com/proto/GameServerReq.h"
#include "com/proto/GameServerRes.h"
#include "proto/Hex.h"
#include "rt/errors/NativeError.h"
#include "service/DeviceActivationTransmitter.h"
#include "service/GameServerTransmitter.h"
#include "service/support/Requests.h"
#include "service/support/ServiceFixture.h"
#include "support/net/RecordingHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using service_testing::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBase = "https://launcher.test/base/";

std::vector<std::uint8_t> bytesOf(const rt::pb::Message& message) {
    std::vector<std::uint8_t> bytes;
    message.writeTo(bytes);
    return bytes;
}

std::string hex(const std::vector<std::uint8_t>& bytes) {
    return host::proto::toHex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> fromHex(std::string_view digits) {
    const std::string raw = host::proto::fromHex(digits);
    return {raw.begin(), raw.end()};
}

// The layer on a manual clock with a recording HTTP client: requests are read as posted and
// answered by the test.
class TransmitterTest : public service_testing::ServiceFixture {
protected:
    TransmitterTest() : ServiceFixture(rt::Runtime::manual()) {
        auto client = std::make_unique<testing_support::RecordingHttpClient>(rt().loop());
        http_ = client.get();
        rt().setHttpClient(std::move(client));
        service::ServiceBase::serverIP = kBase;
    }

    void complete(std::size_t index, std::vector<std::uint8_t> reply) {
        http_->complete(index, std::move(reply));
        rt().loop().runDue();
    }
    void fail(std::size_t index, std::string text) {
        http_->fail(index, std::move(text));
        rt().loop().runDue();
    }

    testing_support::RecordingHttpClient* http_ = nullptr;
    std::vector<std::string> heard_;
};

struct RequestCase {
    const char* name;
    Kind kind;
    std::optional<std::string> pushToken;
};

const RequestCase kRequestCases[] = {
    {"server list", Kind::ServerList, std::nullopt},
    {"device record with a push token", Kind::Device, "push-tok-1"},
    {"device record with an empty push token", Kind::Device, ""},
    {"device record without a push token", Kind::Device, std::nullopt},
    {"advertising activation", Kind::Ad, std::nullopt},
};

TEST_F(TransmitterTest, EachKindPostsItsEncodedMessageToServerIPAndItsPathWithBothHeadersAndTenSecondsIdle) {
    for (const auto& c : kRequestCases) {
        SCOPED_TRACE(c.name);
        const std::size_t index = http_->count();
        auto sent = service_testing::sendOne(rt(), c.kind, heard_, c.pushToken);

        ASSERT_EQ(http_->count(), index + 1);
        const rt::net::HttpRequest& req = http_->request(index);
        EXPECT_EQ(req.url, std::string(kBase) + std::string(service_testing::pathOf(c.kind)));
        EXPECT_THAT(req.headers, ElementsAre(rt::net::HttpHeader{"Content-Type", "application/x-protobuf"},
                                             rt::net::HttpHeader{"Accept", "application/x-protobuf"}));
        EXPECT_EQ(req.idleTimeout, 10'000ms);
        EXPECT_EQ(hex(req.body), hex(service_testing::expectedBody(c.kind, c.pushToken)));
        EXPECT_EQ(sent->data, req.body);
    }
}

TEST_F(TransmitterTest, ADeviceRecordIsWrittenByFieldNumberWithAggregatAndAnAbsentArgumentLeftOut) {
    auto sent = service::DeviceActivationTransmitter::create(rt(), "store", "i", std::nullopt, "s", "t");
    //                   idfa     source   aggregat "ANDROID"          token    channel "store"
    EXPECT_EQ(hex(sent->data), "120169" "1a0173" "2207414e44524f4944" "2a0174" "320573746f7265");
}

TEST_F(TransmitterTest, ServerIPIsReadWhenARequestIsBuiltSoAChangeAffectsLaterRequestsOnly) {
    auto first = service::GameServerTransmitter::create(rt(), {});
    service::ServiceBase::serverIP = "http://other.test/";
    auto second = service::GameServerTransmitter::create(rt(), {});
    EXPECT_EQ(http_->request(0).url, "https://launcher.test/base/serverC/gameServers");
    EXPECT_EQ(http_->request(1).url, "http://other.test/serverC/gameServers");
}

TEST_F(TransmitterTest, TheServerListReplyReachesTheSuccessCallbackAsDecoded) {
    com::proto::GameServerRes reply;
    reply.setRet(0);
    reply.servers.emplace_back().setServerId("S01");
    reply.setCustomerIp("10.0.0.1");
    std::optional<com::proto::GameServerRes> got;
    service::GameServerTransmitter::create(rt(), {}, [&](const com::proto::GameServerRes& res) { got = res; });

    complete(0, bytesOf(reply));
    EXPECT_EQ(got, reply);
}

struct ReplyCase {
    const char* name;
    Kind kind;
    std::optional<std::string> pushToken;
    const char* replyHex;
    std::vector<std::string> notices;
    std::vector<std::string> heard;
};

// ret is field 1, a sint32: 0802 is ret 1, 0809 is ret -5.
const ReplyCase kReplyCases[] = {
    {"server list, ret 0", Kind::ServerList, std::nullopt, "0800" "12020a00", {}, {"servers ret=0 count=1"}},
    {"server list, ret not 0 still reaches the callback", Kind::ServerList, std::nullopt, "0809", {}, {"servers ret=-5 count=0"}},
    {"server list, empty reply", Kind::ServerList, std::nullopt, "", {}, {"servers ret=0 count=0"}},
    {"device with token, accepted", Kind::Device, "push-tok-1", "0800",
     {"CoreRegistry.onPushTokenRegistered(push-tok-1)", "AppLoader.setDeviceActived()"}, {"device ret=0 after 2 notices"}},
    {"device, empty reply is accepted", Kind::Device, "push-tok-1", "",
     {"CoreRegistry.onPushTokenRegistered(push-tok-1)", "AppLoader.setDeviceActived()"}, {"device ret=0 after 2 notices"}},
    {"device with empty token registers the empty token", Kind::Device, "", "0800",
     {"CoreRegistry.onPushTokenRegistered()", "AppLoader.setDeviceActived()"}, {"device ret=0 after 2 notices"}},
    {"device without token, accepted", Kind::Device, std::nullopt, "0800",
     {"AppLoader.setDeviceActived()"}, {"device ret=0 after 1 notices"}},
    {"device, ret not 0 is dropped", Kind::Device, "push-tok-1", "0802", {}, {}},
    {"ad, accepted", Kind::Ad, std::nullopt, "0800", {"AppLoader.setAdActived()"}, {"ad ret=0 after 1 notices"}},
    {"ad, empty reply is accepted", Kind::Ad, std::nullopt, "", {"AppLoader.setAdActived()"}, {"ad ret=0 after 1 notices"}},
    {"ad, ret not 0 is dropped", Kind::Ad, std::nullopt, "0809", {}, {}},
};

TEST_F(TransmitterTest, RepliesReachCallbacksAndNoticesByKindAndRet) {
    for (const auto& c : kReplyCases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        host::app::LauncherNotices::clear();
        const std::size_t index = http_->count();
        service_testing::sendOne(rt(), c.kind, heard_, c.pushToken);
        native_.clearCalls();

        complete(index, fromHex(c.replyHex));
        EXPECT_EQ(notices(), c.notices);
        EXPECT_EQ(heard_, c.heard);
        EXPECT_THAT(nativeCalls(), IsEmpty());
        EXPECT_THAT(traceLines(), IsEmpty());
    }
}

TEST_F(TransmitterTest, AnIOErrorLogsThePathAndTheTextAtPriority6ThenReachesTheErrorCallback) {
    for (Kind kind : {Kind::ServerList, Kind::Device, Kind::Ad}) {
        const std::string path(service_testing::pathOf(kind));
        SCOPED_TRACE(path);
        heard_.clear();
        const std::size_t index = http_->count();
        service_testing::sendOne(rt(), kind, heard_);
        native_.clearCalls();

        fail(index, "HTTP status 503");
        EXPECT_EQ(nativeCalls(), (std::vector<Call>{errorLine("loadIOErrorHandler---requestUrl->" + path),
                                                    errorLine("loadIOErrorHandler---->HTTP status 503")}));
        EXPECT_THAT(heard_, ElementsAre("error HTTP status 503"));
        EXPECT_THAT(notices(), IsEmpty());
    }
}

TEST_F(TransmitterTest, AnIOErrorWithoutAnErrorCallbackOnlyLogs) {
    service::GameServerTransmitter::create(rt(), {});
    fail(0, "Connection failed: refused");
    EXPECT_EQ(nativeCalls().size(), 2u);
    EXPECT_THAT(traceLines(), IsEmpty());
}

TEST_F(TransmitterTest, TheDeviceLogLineNeverShowsThePushTokenWhileTheRecordCarriesIt) {
    struct TokenCase {
        std::optional<std::string> token;
        const char* shown;
    };
    for (const auto& c : {TokenCase{"f3a9-secret-push", "***"}, TokenCase{"", ""}, TokenCase{std::nullopt, "null"}}) {
        SCOPED_TRACE(c.shown);
        native_.clearCalls();
        auto sent = service_testing::sendOne(rt(), Kind::Device, heard_, c.token);
        EXPECT_EQ(nativeCalls(),
                  std::vector<Call>{errorLine(std::string("Apploader ======== DeviceActivationTransmitter pushToken->") + c.shown)});
        EXPECT_EQ(sent->data, service_testing::expectedBody(Kind::Device, c.token));
    }
}

TEST_F(TransmitterTest, AFailingNativeLogBeforeADeviceRecordReachesTheCallerAndNothingIsSent) {
    native_.fail("log", "log broke");
    EXPECT_THROW(service_testing::sendOne(rt(), Kind::Device, heard_), rt::NativeError);
    EXPECT_EQ(http_->count(), 0u);
}

TEST_F(TransmitterTest, AFailingNativeLogInTheIOErrorHandlingEndsItBeforeTheErrorCallback) {
    service_testing::sendOne(rt(), Kind::ServerList, heard_);
    native_.fail("log", "log broke");
    fail(0, "HTTP status 500");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(traceLines(), ElementsAre("Uncaught error: log broke"));
}

TEST_F(TransmitterTest, AReplyThatDoesNotDecodeIsOneUncaughtErrorAndNoCallbackOrNotice) {
    // The tag of ret with no value after it.
    const std::vector<std::uint8_t> broken{0x08};
    for (Kind kind : {Kind::ServerList, Kind::Device, Kind::Ad}) {
        SCOPED_TRACE(std::string(service_testing::pathOf(kind)));
        heard_.clear();
        rt().trace().clear();
        const std::size_t index = http_->count();
        service_testing::sendOne(rt(), kind, heard_);

        complete(index, broken);
        EXPECT_THAT(traceLines(), ElementsAre("Uncaught error: End of file was encountered."));
        EXPECT_THAT(heard_, IsEmpty());
        EXPECT_THAT(notices(), IsEmpty());
    }
    // The loop runs on: a later reply is handled as usual.
    const std::size_t index = http_->count();
    service_testing::sendOne(rt(), Kind::Ad, heard_);
    complete(index, {});
    EXPECT_THAT(heard_, ElementsAre("ad ret=0 after 1 notices"));
}

}  // namespace
