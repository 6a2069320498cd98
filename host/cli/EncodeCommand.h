#pragma once

#include "cli/Output.h"

#include <istream>
#include <string>

namespace host::cli {

// Reads the JSON form of the named launcher message from in (at most kMaxInputBytes) and writes
// its bytes on out. An unknown message answers kBadUsage; input too large, text that is not JSON
// and JSON that does not fit the message are printed on err and answer kFailed.
int runEncode(const std::string& message, std::istream& in, Output& output);

}  // namespace host::cli
