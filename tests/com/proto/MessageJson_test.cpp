/*
 * Checks the JSON form of messages in both directions, first through toJson() and fromJson() and
 * then through the commands built for streams. A reply is decoded from hex, shown as JSON and read
 * back, and JSON that does not fit the message must be refused with an exact error. The commands
 * take a message name, an input stream and a pair of output streams; they return 0 with the result
 * on `out`, or 1 with one line on `err`.
 */
#include "cli/DecodeCommand.h"
#include "cli/EncodeCommand.h"
#include "com/proto/GameServerRes.h"
#include "proto/MessageJson.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_hex::bytes;
using testing_hex::hex;

// ret, a server with an undefined field 10, a packed pay-type run, a retained top-level field.
const char* kReply = "08 01 12 07 1A 01 61 28 02 50 07 82 01 02 02 04 C0 07 05";

// Integers are zigzag, so 08 01 shows as -1 and 28 02 as 1. A retained field shows its whole tag,
// not its number: C0 07 is 960, field 120 with wire type 0. The comparison is on text, so the
// order of keys counts too.
TEST(MessageJson, ShowsFieldsByAccessorListsAsArraysAndRetainedFieldsAsHex) {
    com::proto::GameServerRes res;
    res.mergeFrom(bytes(kReply));
    EXPECT_EQ(host::proto::toJson(res).dump(),
              R"({"ret":-1,"servers":[{"name":"a","port":1,"unknown":[{"tag":80,"hex":"07"}]}],"payType":[1,2],)"
              R"("unknown":[{"tag":960,"hex":"05"}]})");
}

// Dumping and parsing again sends the message through actual JSON text.
TEST(MessageJson, JsonBackToTheSameBytes) {
    com::proto::GameServerRes res;
    res.mergeFrom(bytes(kReply));
    com::proto::GameServerRes back;
    host::proto::fromJson(nlohmann::json::parse(host::proto::toJson(res).dump()), back);
    EXPECT_EQ(back, res);
}

// Tag 8 is field 1, which is `ret` and so not undefined. Tag 965 is field 120 with wire type 5,
// which needs four bytes and gets three. For wire type 0, 0101 holds two varints and 80 is an
// unfinished one.
TEST(MessageJson, RefusesWhatDoesNotFitTheMessage) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"rett":1})", "GameServerRes.rett: no such field"},
        {R"({"ret":"1"})", "GameServerRes.ret: expected an integer"},
        {R"({"ret":2147483648})", "GameServerRes.ret: integer outside the 32-bit range"},
        {R"({"ret":-2147483649})", "GameServerRes.ret: integer outside the 32-bit range"},
        {R"({"servers":{}})", "GameServerRes.servers: expected an array"},
        {R"({"servers":[{"port":true}]})", "GamerServerPB.port: expected an integer"},
        {R"({"imgServer":"x"})", "GameServerRes.imgServer: expected an object"},
        {R"({"unknown":[{"tag":8,"hex":"01"}]})", "GameServerRes.unknown[tag 8]: field number is defined"},
        {R"({"unknown":[{"tag":965,"hex":"010203"}]})", "GameServerRes.unknown[tag 965]: value does not fit wire type 5"},
        {R"({"unknown":[{"tag":960,"hex":"0101"}]})", "GameServerRes.unknown[tag 960]: value does not fit wire type 0"},
        {R"({"unknown":[{"tag":960,"hex":"80"}]})", "GameServerRes.unknown[tag 960]: value does not fit wire type 0"},
        {R"({"unknown":[{"tag":963,"hex":""}]})", "GameServerRes.unknown[tag 963]: value does not fit wire type 3"},
        {R"({"unknown":[{"tag":962,"hex":"0g"}]})", "GameServerRes.unknown[tag 962]: not hex bytes: \"0g\""},
    };
    for (const Case& c : cases) {
        com::proto::GameServerRes res;
        try {
            host::proto::fromJson(nlohmann::json::parse(c.json), res);
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& e) {
            // Errors name the innermost message, as in GamerServerPB.port, not the path from the
            // reply.
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(DecodeCommand, PrintsJsonOrTheExactDecodingError) {
    std::ostringstream out, err;
    host::cli::Output output{out, err};
    std::istringstream good(std::string("\x08\x03", 2));
    EXPECT_EQ(host::cli::runDecode("ActivationRes", good, output), 0);
    EXPECT_EQ(out.str(), "{\n  \"ret\": -2\n}\n");

    std::istringstream twice(std::string("\x08\x02\x08\x04", 4));
    EXPECT_EQ(host::cli::runDecode("ActivationRes", twice, output), 1);
    EXPECT_EQ(err.str(), "Bad data format: ActivationRes.ret cannot be set twice.\n");
}

TEST(EncodeCommand, WritesTheMessageBytes) {
    std::ostringstream out, err;
    host::cli::Output output{out, err};
    std::istringstream json(R"({"version": 1000005, "operation": "abc"})");
    EXPECT_EQ(host::cli::runEncode("GameServerReq", json, output), 0);
    const std::string written = out.str();
    // The bytes follow field numbers, not the order of the JSON keys. 1000005 becomes 2000010 in
    // zigzag, which is 8A 89 7A as a varint.
    EXPECT_EQ(hex({written.begin(), written.end()}), "0A 03 61 62 63 10 8A 89 7A");

    std::istringstream bad(R"({"version": "x"})");
    EXPECT_EQ(host::cli::runEncode("GameServerReq", bad, output), 1);
    EXPECT_EQ(err.str(), "GameServerReq.version: expected an integer\n");
}

}  // namespace
