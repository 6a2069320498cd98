#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusMessage.h"
#include "cli/Commands.h"
#include "rt/Runtime.h"
#include "sim/BridgeEventTap.h"
#include "sim/ChannelSdk.h"

#include <string>

namespace host::cli {

int runStatus(std::string_view text, Output& output) {
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    auto sdk = sim::ChannelSdk::install(runtime->natives());
    {
        ane::sdk::SDKExtension bridge(*runtime);
        sim::BridgeEventTap tap(bridge, sdk->context(), [&output](const ane::events::ANEEvent& event) {
            output.out << sim::BridgeEventTap::line(event) << '\n';
        });
        tap.hear(ane::sdk::StatusMessage::key(text));  // a base key may come back as its own type
        sdk->post(std::string(text));
        runtime->loop().runDue();
    }
    return 0;
}

void addStatusCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* status = app.add_subcommand("status", "Feed one status message to a fresh bridge and print the events");
    auto text = std::make_shared<std::string>();
    status->add_option("TEXT", *text, "The status message, as the native SDK posts it")->required();
    status->callback([&output, &exitCode, text] { exitCode = runStatus(*text, output); });
}

}  // namespace host::cli
