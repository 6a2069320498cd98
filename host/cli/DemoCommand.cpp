/*
 * Registers the demo subcommand; parsing it runs each demo in turn and stores runDemo's answer in
 * exitCode.
 */
#include "cli/Commands.h"
#include "cli/DemoRoads.h"

namespace host::cli {

void addDemoCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* demo = app.add_subcommand("demo", "Run the start-up roads of the layer on the embedded defaults");
    demo->callback([&output, &exitCode] { exitCode = runDemo(output); });
}

}  // namespace host::cli
