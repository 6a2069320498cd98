#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "cli/DemoRoads.h"
#include "logging/Log.h"
#include "rt/Runtime.h"
#include "sim/BridgeEventTap.h"
#include "sim/ChannelSdk.h"

#include <memory>
#include <string>

namespace host::cli {

// The bridge on the simulated phone SDK: opened, attached to Log, then three status messages
// (a log-in with its JSON, a payment, a text the bridge does not know) turned into events.
void demoBridge(Output& output) {
    output.out << "== bridge\n";
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    auto sdk = sim::ChannelSdk::install(runtime->natives());
    {
        auto bridge = std::make_shared<ane::sdk::SDKExtension>(*runtime);
        output.out << "opened \"" << ane::sdk::SDKExtension::EXTENSION_ID << "\": " << (bridge->hasExtension() ? "yes" : "no")
                   << '\n';
        logging::Log::sdkBridge = bridge;
        logging::Log::i("bridge attached");
        for (const auto& line : sdk->deviceLog()) output.out << "native log: " << line << '\n';

        int events = 0;
        sim::BridgeEventTap tap(*bridge, sdk->context(), [&output, &events](const ane::events::ANEEvent& event) {
            ++events;
            output.out << "  event " << sim::BridgeEventTap::line(event) << '\n';
        });
        const std::string messages[] = {
            R"(login_success{|}{"userID":"sim-1001","token":"sim-token-5e1f"})",
            "pay_success{|}order-1001",
            "sim_heartbeat{|}42",
        };
        for (const auto& message : messages) {
            output.out << "status " << message << '\n';
            events = 0;
            sdk->post(message);
            runtime->loop().runDue();
            if (events == 0) output.out << "  no event\n";
        }
    }
}

}  // namespace host::cli
