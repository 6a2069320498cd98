#pragma once

#include "cli/Output.h"

#include <CLI/CLI.hpp>

namespace host::cli {

// Each adds one subcommand of the `touchline` command; the subcommand's callback sets exitCode
// (cli/ExitCode.h).
void addDemoCommand(CLI::App& app, Output& output, int& exitCode);
void addCheckResourcesCommand(CLI::App& app, Output& output, int& exitCode);
void addStatusCommand(CLI::App& app, Output& output, int& exitCode);
void addSkinsCommand(CLI::App& app, Output& output, int& exitCode);
void addPlayCommand(CLI::App& app, Output& output, int& exitCode);
void addDecodeCommand(CLI::App& app, Output& output, int& exitCode);
void addEncodeCommand(CLI::App& app, Output& output, int& exitCode);
void addServersCommand(CLI::App& app, Output& output, int& exitCode);
void addServeCommand(CLI::App& app, Output& output, int& exitCode);

// Feeds one status message to a fresh bridge; prints each event the game would receive.
int runStatus(std::string_view text, Output& output);
// Fetches the game-server list from the launcher service at baseAddress (ending in "/", else
// kBadUsage) and prints the reply as JSON; on an I/O error prints its text on err and answers
// kFailed.
int runServers(const std::string& baseAddress, Output& output);
// Runs the embedded launcher service on 127.0.0.1:port (0: a free port) until SIGINT or SIGTERM;
// prints its base address on out first, alone on the line. kFailed when it cannot listen.
int runServe(int port, Output& output);

}  // namespace host::cli
