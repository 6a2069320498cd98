#pragma once

#include "cli/Commands.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What `touchline status` printed for one message: the events the game hears on standard output,
// one JSON line each, and the trace on standard error.
struct StatusCommandRun {
    int exitCode = 0;
    std::string out;
    std::string err;

    std::vector<std::string> traceLines() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

inline StatusCommandRun runStatusCommand(std::string_view text) {
    std::ostringstream out, err;
    host::cli::Output output{out, err};
    StatusCommandRun run;
    run.exitCode = host::cli::runStatus(text, output);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace testing_support
