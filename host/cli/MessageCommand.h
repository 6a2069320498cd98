#pragma once

#include "cli/Output.h"
#include "rt/pb/Message.h"

#include <functional>
#include <string>

namespace host::cli {

// What decode and encode do to a fresh message of the named class and the whole input.
using MessageWork = std::function<int(rt::pb::Message& message, const std::string& input)>;

// Makes the named launcher message, reads the input at path ("-": output.in; at most
// kMaxInputBytes) and hands both to work, answering what it answers. An unknown name is
// printed on err with the names there are and answers kBadUsage, before any input is read, so
// that it never waits on standard input; input that cannot be read answers kFailed.
int runMessageCommand(const std::string& name, const std::string& path, Output& output, const MessageWork& work);

}  // namespace host::cli
