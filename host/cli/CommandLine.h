#pragma once

#include "cli/Output.h"

namespace host::cli {

// The `touchline` command: parses the command line (argv[0] is the program) and runs the one
// subcommand it names. Answers an ExitCode: kBadUsage, after saying why on err, when it names
// no subcommand or an unknown one, or gives options that the subcommand does not take.
int runCommandLine(int argc, const char* const* argv, Output& output);

}  // namespace host::cli
