#pragma once

namespace host::cli {

// What every subcommand of the `touchline` command answers.
enum ExitCode : int {
    kDone = 0,
    kFailed = 1,    // the work was tried and failed: bad input, an I/O error, a check that found faults
    kBadUsage = 2,  // the command line asks for something that does not exist or cannot be done
};

}  // namespace host::cli
