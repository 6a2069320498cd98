#pragma once

#include "cli/Output.h"

#include <istream>
#include <string>

namespace host::cli {

// Decodes the bytes of in as the named launcher message and prints it as JSON on out;
// on a decoding error prints its text on err and answers 1.
int runDecode(const std::string& message, std::istream& in, Output& output);

}  // namespace host::cli
