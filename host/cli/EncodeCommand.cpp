/*
 * Turns a launcher message's JSON form into its encoded bytes. The subcommand's callback and
 * runEncode both go through runMessageCommand, which passes the input text to encode; there it is
 * parsed, copied into the message and serialised, and each failure on the way is told on err.
 */
#include "cli/EncodeCommand.h"

#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/MessageCommand.h"
#include "proto/MessageJson.h"
#include "rt/json/BoundedJson.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace host::cli {

namespace {

int encode(rt::pb::Message& message, const std::string& text, Output& output) {
    // Bounded nesting: a deep document would otherwise exhaust the stack while it is parsed.
    const auto parsed = rt::json::parse(text);
    if (!parsed) {
        output.err << "not JSON: " << parsed.error << '\n';
        return kFailed;
    }
    try {
        // Text can be valid JSON and still not fit the message; that shows up here as
        // std::invalid_argument.
        proto::fromJson(parsed.value, message);
    } catch (const std::invalid_argument& e) {
        output.err << e.what() << '\n';
        return kFailed;
    }
    // The whole message is built in memory first, so out receives nothing when the parsing or the
    // conversion above fails.
    std::vector<std::uint8_t> bytes;
    message.writeTo(bytes);
    // Written by length, since the bytes may include zeros, and without a line end, which would
    // become part of the encoded data.
    output.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    output.out.flush();
    return kDone;
}

}  // namespace

int runEncode(const std::string& messageName, std::istream& in, Output& output) {
    // Same out and err, but in takes the place of standard input, which "-" selects.
    Output reading{output.out, output.err, in};
    return runMessageCommand(messageName, "-", reading,
                             [&](rt::pb::Message& message, const std::string& text) { return encode(message, text, output); });
}

void addEncodeCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("encode", "Encode a launcher message from its JSON form and write its bytes");
    // Shared with the callback because the options fill these strings only when the command line
    // is parsed, after this function has returned.
    auto message = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>("-");
    command->add_option("MESSAGE", *message, "Message class, e.g. GameServerReq")->required();
    command->add_option("FILE", *file, "File of the message's JSON; - or none: standard input");
    command->callback([&output, &exitCode, message, file] {
        exitCode = runMessageCommand(*message, *file, output, [&output](rt::pb::Message& encoded, const std::string& text) {
            return encode(encoded, text, output);
        });
    });
}

}  // namespace host::cli
