#include "cli/Commands.h"
#include "cli/DemoRoads.h"
#include "cli/ExitCode.h"
#include "launcher/LauncherService.h"
#include "launcher/ServerTable.h"
#include "proto/MessageJson.h"
#include "rt/net/support/ClosedPort.h"
#include "rt/net/support/LoopbackServer.h"
#include "service/ServiceBase.h"
#include "service/support/CommandProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

class ServersCommandTest : public ::testing::Test {
protected:
    ~ServersCommandTest() override { service::ServiceBase::serverIP.clear(); }

    int run(const std::string& baseAddress) { return host::cli::runServers(baseAddress, output_); }

    std::ostringstream out_;
    std::ostringstream err_;
    host::cli::Output output_{out_, err_};
};

TEST_F(ServersCommandTest, PrintsTheServerListAsTheDecodeCommandsJson) {
    host::launcher::LauncherService launcher;
    EXPECT_EQ(run(launcher.baseAddress()), 0);
    EXPECT_EQ(out_.str(), host::proto::toJson(host::launcher::ServerTable::reply()).dump(2) + "\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ServersCommandTest, AnIOErrorIsPrintedAndExitsOne) {
    EXPECT_EQ(run("http://127.0.0.1:" + std::to_string(net_testing::closedPort()) + "/"), 1);
    EXPECT_THAT(err_.str(), StartsWith("Connection failed: "));
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ServersCommandTest, AReplyThatDoesNotDecodeIsReportedAndExitsOne) {
    net_testing::LoopbackServer server;
    server.routes().Post("/serverC/gameServers", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string("\x12\x05", 2), "application/x-protobuf");
    });
    server.start();
    EXPECT_EQ(run(server.url("/")), 1);
    EXPECT_EQ(err_.str(), "Uncaught error: Invalid message length: 5\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ServersCommandTest, ABaseAddressWithoutItsClosingSlashIsRefused) {
    EXPECT_EQ(run("http://127.0.0.1:1"), host::cli::kBadUsage);
    EXPECT_EQ(err_.str(), "the base address must end in \"/\": http://127.0.0.1:1\n");
}

// `touchline serve` as a user runs it, in a second shell: the built command, stopped by a signal.
struct ServeCase {
    const char* name;
    bool givenPort;
    int stopSignal;
};

const ServeCase kServeCases[] = {
    {"OnAFreePortUntilInterrupted", false, SIGINT},
    {"OnTheGivenPortUntilTerminated", true, SIGTERM},
};

class ServeCommandTest : public ServersCommandTest, public ::testing::WithParamInterface<ServeCase> {};

TEST_P(ServeCommandTest, PrintsItsAddressFirstServesTheServerListAndEndsCleanly) {
#ifndef TOUCHLINE_COMMAND
    GTEST_SKIP() << "built without the touchline command";
#else
    std::vector<std::string> args{TOUCHLINE_COMMAND, "serve"};
    std::string expected = "http://127\\.0\\.0\\.1:[0-9]+/";
    if (GetParam().givenPort) {
        const std::string port = std::to_string(net_testing::closedPort());
        args.insert(args.end(), {"--port", port});
        expected = "http://127\\.0\\.0\\.1:" + port + "/";
    }
    testing_support::CommandProcess serve(args);
    const std::string address = serve.firstLine(std::chrono::seconds(30));
    ASSERT_THAT(address, MatchesRegex(expected)) << serve.errorOutput();

    EXPECT_EQ(run(address), 0);
    EXPECT_EQ(out_.str(), host::proto::toJson(host::launcher::ServerTable::reply()).dump(2) + "\n");
    serve.signal(GetParam().stopSignal);
    EXPECT_EQ(serve.wait(), 0);
    EXPECT_EQ(serve.errorOutput(), "serving the launcher paths until interrupted (Ctrl-C)\n");
#endif
}

INSTANTIATE_TEST_SUITE_P(Cases, ServeCommandTest, ::testing::ValuesIn(kServeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ServersCommandTest, ServeOnAPortInUseSaysSoAndFails) {
    host::launcher::LauncherService taken;
    EXPECT_EQ(host::cli::runServe(taken.port(), output_), host::cli::kFailed);
    EXPECT_EQ(err_.str(), "the launcher service cannot listen on 127.0.0.1:" + std::to_string(taken.port()) + "\n");
    EXPECT_EQ(out_.str(), "");
}

TEST(DemoLauncherTest, FetchesTheListAndSendsBothActivationsWithThePushTokenNeverShown) {
    std::ostringstream out;
    std::ostringstream err;
    host::cli::Output output{out, err};
    host::cli::demoLauncher(output);
    const std::string printed = out.str();

    EXPECT_THAT(printed, StartsWith("== launcher\nlauncher service at http://127.0.0.1:"));
    EXPECT_THAT(printed, HasSubstr("server list\n  ret 0, 3 servers\n  S01 \"Touchline 1\" 127.0.0.1:9101\n"));
    EXPECT_THAT(printed, HasSubstr("device activation\n  accepted, ret 0\n"
                                   "  native log: PLK/6 Apploader ======== DeviceActivationTransmitter pushToken->***\n"
                                   "  notice CoreRegistry.onPushTokenRegistered(***)\n"
                                   "  notice AppLoader.setDeviceActived()\n"));
    EXPECT_THAT(printed, HasSubstr("advertising activation\n  accepted, ret 0\n  notice AppLoader.setAdActived()\n"));
    EXPECT_THAT(printed, HasSubstr("  I/O error: HTTP status 404\n"
                                   "  native log: PLK/6 loadIOErrorHandler---requestUrl->serverC/gameServers\n"));
    EXPECT_THAT(printed, Not(HasSubstr("demo-push-token")));
    EXPECT_EQ(err.str(), "");
}

}  // namespace
