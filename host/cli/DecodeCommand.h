#pragma once

#include "cli/Output.h"

#include <istream>
#include <string>

namespace host::cli {

// Decodes the bytes of in (at most kMaxInputBytes) as the named launcher message and prints it
// as JSON on out. An unknown message answers kBadUsage; input too large and a decoding error
// are printed on err and answer kFailed.
int runDecode(const std::string& message, std::istream& in, Output& output);

}  // namespace host::cli
