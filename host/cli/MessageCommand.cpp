#include "cli/MessageCommand.h"

#include "cli/ExitCode.h"
#include "cli/Input.h"
#include "com/proto/LauncherMessages.h"

#include <string_view>

namespace host::cli {

int runMessageCommand(const std::string& name, const std::string& path, Output& output, const MessageWork& work) {
    auto message = com::proto::createMessage(name);
    if (!message) {
        output.err << "unknown message \"" << name << "\"; one of:";
        for (std::string_view known : com::proto::messageNames()) output.err << ' ' << known;
        output.err << '\n';
        return kBadUsage;
    }
    const auto input = readArgument(path, output);
    return input ? work(*message, *input) : kFailed;
}

}  // namespace host::cli
