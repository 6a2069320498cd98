#include "cli/DecodeCommand.h"

#include "cli/Commands.h"
#include "com/proto/LauncherMessages.h"
#include "proto/MessageJson.h"
#include "rt/pb/DecodeError.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace host::cli {

namespace {

std::unique_ptr<rt::pb::Message> messageNamed(const std::string& name, Output& output) {
    auto message = com::proto::createMessage(name);
    if (!message) {
        output.err << "unknown message \"" << name << "\"; one of:";
        for (std::string_view known : com::proto::messageNames()) output.err << ' ' << known;
        output.err << '\n';
    }
    return message;
}

}  // namespace

int runDecode(const std::string& messageName, std::istream& in, Output& output) {
    auto message = messageNamed(messageName, output);
    if (!message) return 1;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        message->mergeFrom(bytes);
    } catch (const rt::pb::DecodeError& e) {
        output.err << e.what() << '\n';
        return 1;
    }
    // Texts are bytes as received; ill-formed UTF-8 is shown replaced, never refused.
    output.out << proto::toJson(*message).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

void addDecodeCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("decode", "Decode a launcher message and print it as JSON");
    auto message = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>();
    command->add_option("MESSAGE", *message, "Message class, e.g. GameServerRes")->required();
    command->add_option("FILE", *file, "File of encoded bytes (standard input when omitted)");
    command->callback([&output, &exitCode, message, file] {
        if (file->empty()) {
            exitCode = runDecode(*message, std::cin, output);
            return;
        }
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            output.err << "cannot open \"" << *file << "\"\n";
            exitCode = 1;
            return;
        }
        exitCode = runDecode(*message, in, output);
    });
}

}  // namespace host::cli
