#pragma once

#include "cli/Output.h"

#include <istream>
#include <string>

namespace host::cli {

// Reads the JSON form of the named launcher message from in and writes its bytes on out;
// on bad JSON prints why on err and answers 1.
int runEncode(const std::string& message, std::istream& in, Output& output);

}  // namespace host::cli
