#include "cli/EncodeCommand.h"

#include "cli/Commands.h"
#include "com/proto/LauncherMessages.h"
#include "proto/MessageJson.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace host::cli {

int runEncode(const std::string& messageName, std::istream& in, Output& output) {
    auto message = com::proto::createMessage(messageName);
    if (!message) {
        output.err << "unknown message \"" << messageName << "\"\n";
        return 1;
    }
    try {
        proto::fromJson(nlohmann::json::parse(in), *message);
    } catch (const nlohmann::json::exception& e) {
        output.err << "not JSON: " << e.what() << '\n';
        return 1;
    } catch (const std::invalid_argument& e) {
        output.err << e.what() << '\n';
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    message->writeTo(bytes);
    output.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    output.out.flush();
    return 0;
}

void addEncodeCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("encode", "Encode a launcher message from its JSON form on standard input");
    auto message = std::make_shared<std::string>();
    command->add_option("MESSAGE", *message, "Message class, e.g. GameServerReq")->required();
    command->callback([&output, &exitCode, message] { exitCode = runEncode(*message, std::cin, output); });
}

}  // namespace host::cli
