/*
 * Turns an encoded launcher message into indented JSON. The subcommand's callback and runDecode
 * both go through runMessageCommand, which hands a message object and the input bytes to decode;
 * what it answers is the exit code.
 */
#include "cli/DecodeCommand.h"

#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/MessageCommand.h"
#include "proto/MessageJson.h"
#include "rt/pb/DecodeError.h"

#include <cstdint>
#include <memory>
#include <span>

namespace host::cli {

namespace {

int decode(rt::pb::Message& message, const std::string& bytes, Output& output) {
    try {
        // The span views the string's own storage, so nothing is copied. The JSON is printed only
        // after the merge has succeeded, so a decoding error leaves out untouched.
        message.mergeFrom(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const rt::pb::DecodeError& e) {
        output.err << e.what() << '\n';
        return kFailed;
    }
    // Texts are bytes as received; ill-formed UTF-8 is shown replaced, never refused.
    output.out << proto::toJson(message).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return kDone;
}

}  // namespace

int runDecode(const std::string& messageName, std::istream& in, Output& output) {
    // Only the input stream is swapped; "-" then makes the command read from in.
    Output reading{output.out, output.err, in};
    return runMessageCommand(messageName, "-", reading,
                             [&](rt::pb::Message& message, const std::string& bytes) { return decode(message, bytes, output); });
}

void addDecodeCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("decode", "Decode a launcher message and print it as JSON");
    // The options write into these strings during parsing, after this function has returned; the
    // callback's shared pointers keep them alive until then.
    auto message = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>("-");
    command->add_option("MESSAGE", *message, "Message class, e.g. GameServerRes")->required();
    command->add_option("FILE", *file, "File of encoded bytes; - or none: standard input");
    command->callback([&output, &exitCode, message, file] {
        exitCode = runMessageCommand(*message, *file, output, [&output](rt::pb::Message& decoded, const std::string& bytes) {
            return decode(decoded, bytes, output);
        });
    });
}

}  // namespace host::cli
