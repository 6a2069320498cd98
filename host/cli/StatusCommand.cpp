#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusMessage.h"
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/Input.h"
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
    return kDone;
}

void addStatusCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* status = app.add_subcommand("status", "Feed one status message to a fresh bridge and print the events");
    auto text = std::make_shared<std::string>();
    status->add_option("TEXT", *text, "The status message, as the native SDK posts it; -: read from standard input")
        ->required();
    status->callback([&output, &exitCode, text] {
        if (*text != "-") {
            exitCode = runStatus(*text, output);
            return;
        }
        auto read = readAll(output.in, "standard input", output);
        if (!read) {
            exitCode = kFailed;
            return;
        }
        // The line end that echo or a file's last line adds is not part of the message.
        if (read->ends_with('\n')) {
            read->pop_back();
            if (read->ends_with('\r')) read->pop_back();
        }
        exitCode = runStatus(*read, output);
    });
}

}  // namespace host::cli
