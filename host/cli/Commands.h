#pragma once

#include "cli/Output.h"

#include <CLI/CLI.hpp>

namespace host::cli {

// Each adds one subcommand of the `touchline` command; the subcommand's callback sets exitCode.
void addDemoCommand(CLI::App& app, Output& output, int& exitCode);

}  // namespace host::cli
