#pragma once

#include <iostream>
#include <string_view>

namespace host::cli {

// Where a command writes: what the user asked for goes to out, the runtime's trace to err.
struct Output {
    std::ostream& out = std::cout;
    std::ostream& err = std::cerr;
};

}  // namespace host::cli
