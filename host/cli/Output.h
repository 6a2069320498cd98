#pragma once

#include <iostream>
#include <string_view>

namespace host::cli {

// Where a command reads and writes: what the user asked for goes to out, the runtime's trace and
// every error to err; in is standard input, for the arguments given as "-".
struct Output {
    std::ostream& out = std::cout;
    std::ostream& err = std::cerr;
    std::istream& in = std::cin;
};

}  // namespace host::cli
