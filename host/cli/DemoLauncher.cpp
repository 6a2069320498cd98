#include "cli/DemoRoads.h"

#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/SecretMask.h"
#include "app/LauncherNotices.h"
#include "com/proto/GameServerReq.h"
#include "launcher/LauncherService.h"
#include "logging/Log.h"
#include "rt/Runtime.h"
#include "rt/net/CurlHttpClient.h"
#include "service/AdActivationTransmitter.h"
#include "service/DeviceActivationTransmitter.h"
#include "service/GameServerTransmitter.h"
#include "sim/ChannelSdk.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace host::cli {

namespace {

constexpr std::string_view kTokenNotice = "CoreRegistry.onPushTokenRegistered(";

// Runs the loop until the request that set done has been handled (or its reply failed to decode).
void await(rt::Runtime& runtime, const bool& done) {
    auto& loop = runtime.loop();
    const std::size_t uncaught = loop.uncaughtErrors();
    loop.runUntil([&] { return done || loop.uncaughtErrors() > uncaught; }, std::chrono::seconds(30));
}

// Prints what reached the native log and what the game was told since the last call.
void report(Output& output, const sim::ChannelSdk& sdk, std::size_t& logSeen) {
    for (; logSeen < sdk.deviceLog().size(); ++logSeen) output.out << "  native log: " << sdk.deviceLog()[logSeen] << '\n';
    for (const auto& notice : app::LauncherNotices::told()) {
        // The game may keep the push token; the demo's output shows it masked all the same.
        if (notice.starts_with(kTokenNotice)) {
            output.out << "  notice " << kTokenNotice << ane::sdk::SecretMask::MASK << ")\n";
        } else {
            output.out << "  notice " << notice << '\n';
        }
    }
    app::LauncherNotices::clear();
}

}  // namespace

// The embedded launcher service on a free loopback port, reached through the production HTTP
// client: the server list, both activations, and a path the service does not serve.
void demoLauncher(Output& output) {
    output.out << "== launcher\n";
    auto runtime = rt::Runtime::steady();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    runtime->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(runtime->loop()));
    auto sdk = sim::ChannelSdk::install(runtime->natives());
    auto bridge = std::make_shared<ane::sdk::SDKExtension>(*runtime);
    logging::Log::sdkBridge = bridge;
    std::size_t logSeen = sdk->deviceLog().size();
    app::LauncherNotices::clear();

    launcher::LauncherService service;
    service::ServiceBase::serverIP = service.baseAddress();
    output.out << "launcher service at " << service::ServiceBase::serverIP << '\n';

    bool done = false;
    const auto failed = [&](const std::string& errorText) {
        output.out << "  I/O error: " << errorText << '\n';
        done = true;
    };
    const auto accepted = [&](const auto& res) {
        output.out << "  accepted, ret " << res.ret() << '\n';
        done = true;
    };

    output.out << "server list\n";
    service::GameServerTransmitter::create(
        *runtime, com::proto::GameServerReq{},
        [&](const com::proto::GameServerRes& res) {
            output.out << "  ret " << res.ret() << ", " << res.servers.size() << " servers\n";
            for (const auto& server : res.servers) {
                output.out << "  " << server.serverId().value_or("") << " \"" << server.name().value_or("") << "\" "
                           << server.addr().value_or("") << ':' << server.port() << '\n';
            }
            done = true;
        },
        failed);
    await(*runtime, done);
    report(output, *sdk, logSeen);

    output.out << "device activation\n";
    done = false;
    service::DeviceActivationTransmitter::create(
        *runtime, "demo-store", "demo-idfa-0001", "02:00:00:00:00:01", "demo", "demo-push-token-7f3a", accepted, failed);
    await(*runtime, done);
    report(output, *sdk, logSeen);

    output.out << "advertising activation\n";
    done = false;
    service::AdActivationTransmitter::create(*runtime, "demo-idfa-0001", "02:00:00:00:00:01", accepted, failed);
    await(*runtime, done);
    report(output, *sdk, logSeen);

    output.out << "server list from a path the service does not serve\n";
    service::ServiceBase::serverIP = service.baseAddress() + "missing/";
    done = false;
    service::GameServerTransmitter::create(
        *runtime, com::proto::GameServerReq{}, [&](const com::proto::GameServerRes&) { done = true; }, failed);
    await(*runtime, done);
    report(output, *sdk, logSeen);

    service::ServiceBase::serverIP.clear();
}

}  // namespace host::cli
