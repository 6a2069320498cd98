#include "cli/Commands.h"

#include "cli/ExitCode.h"

#include "com/proto/GameServerReq.h"
#include "proto/MessageJson.h"
#include "rt/Runtime.h"
#include "rt/net/CurlHttpClient.h"
#include "service/GameServerTransmitter.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace host::cli {

int runServers(const std::string& baseAddress, Output& output) {
    if (!baseAddress.ends_with('/')) {
        output.err << "the base address must end in \"/\": " << baseAddress << '\n';
        return kBadUsage;
    }
    auto runtime = rt::Runtime::steady();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    runtime->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(runtime->loop()));
    service::ServiceBase::serverIP = baseAddress;

    std::optional<int> exitCode;
    service::GameServerTransmitter::create(
        *runtime, com::proto::GameServerReq{},
        [&](const com::proto::GameServerRes& res) {
            output.out << proto::toJson(res).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                       << '\n';
            exitCode = kDone;
        },
        [&](const std::string& errorText) {
            output.err << errorText << '\n';
            exitCode = kFailed;
        });
    // A reply that does not decode reaches neither callback: the loop traces it as uncaught.
    auto& loop = runtime->loop();
    const auto ended = [&] { return exitCode.has_value() || loop.uncaughtErrors() > 0; };
    // The idle time-out ends every silent request; a server that trickles forever is cut here.
    if (!loop.runUntil(ended, std::chrono::minutes(5))) {
        output.err << "no outcome within 5 minutes\n";
        return kFailed;
    }
    return exitCode.value_or(kFailed);
}

void addServersCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("servers", "Fetch the game-server list from a launcher service and print it as JSON");
    auto baseAddress = std::make_shared<std::string>();
    command->add_option("URL", *baseAddress, "Base address of the launcher service, ending in /")->required();
    command->callback([&output, &exitCode, baseAddress] { exitCode = runServers(*baseAddress, output); });
}

}  // namespace host::cli
