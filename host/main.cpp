#include "cli/Commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"touchline: the script layer of the club management game, driven by a stand-in host"};
    app.require_subcommand(1);
    host::cli::Output output;
    int exitCode = 0;
    host::cli::addDemoCommand(app, output, exitCode);
    host::cli::addCheckResourcesCommand(app, output, exitCode);
    host::cli::addStatusCommand(app, output, exitCode);
    host::cli::addSkinsCommand(app, output, exitCode);
    host::cli::addPlayCommand(app, output, exitCode);
    host::cli::addDecodeCommand(app, output, exitCode);
    host::cli::addEncodeCommand(app, output, exitCode);
    host::cli::addServersCommand(app, output, exitCode);
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
