// Messages are values: decoded texts live in a store that a reply shares with what is nested
// in it and with its copies, yet no change to one is seen by another, and none needs its input.
#include "com/proto/GameServerReq.h"
#include "com/proto/GameServerRes.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using com::proto::GameServerReq;
using com::proto::GameServerRes;
using com::proto::GamerServerPB;
using testing_hex::bytes;
using testing_hex::hex;

// ret 1; servers "a" port 1 and "b" port 2; control_log "log"; a retained field 30.
const char* kReply = "08 02 12 05 1A 01 61 28 02 12 05 1A 01 62 28 04 2A 03 6C 6F 67 F0 01 07";

GameServerRes decoded() {
    GameServerRes res;
    res.mergeFrom(bytes(kReply));
    return res;
}

std::string written(const rt::pb::Message& message) {
    std::vector<std::uint8_t> out;
    message.writeTo(out);
    return hex(out);
}

TEST(Values, AReplyOutlivesItsInput) {
    auto input = std::make_unique<std::vector<std::uint8_t>>(bytes(kReply));
    GameServerRes res;
    res.mergeFrom(*input);
    std::fill(input->begin(), input->end(), 0xEE);
    input.reset();
    EXPECT_EQ(res.servers[1].name(), "b");
    EXPECT_EQ(res.controlLog(), "log");
    EXPECT_EQ(written(res), hex(bytes(kReply)));
}

TEST(Values, AnElementOutlivesItsReplyAndItsList) {
    GamerServerPB copied;
    std::vector<GamerServerPB> moved;
    {
        GameServerRes res = decoded();
        copied = res.servers[0];
        moved = std::move(res.servers);
    }
    EXPECT_EQ(copied.name(), "a");
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1].name(), "b");
    EXPECT_EQ(moved[1].port(), 2);
}

// Each change made on one side of a copy; the other side must still read as decoded.
struct ChangeCase {
    const char* name;
    void (*change)(GameServerRes&);
};

const ChangeCase kChanges[] = {
    {"a text of the reply", [](GameServerRes& r) { r.setControlLog("changed"); }},
    {"an integer of the reply", [](GameServerRes& r) { r.setRet(9); }},
    {"a cleared text of the reply", [](GameServerRes& r) { r.clearControlLog(); }},
    {"a text of a server", [](GameServerRes& r) { r.servers[0].setName("changed"); }},
    {"a cleared integer of a server", [](GameServerRes& r) { r.servers[1].clearPort(); }},
    {"a second read into the reply", [](GameServerRes& r) { r.mergeFrom(bytes("2A 01 78 12 00 F8 01 05")); }},
};

TEST(Values, ACopyDoesNotSeeChangesToTheOriginalNorTheOriginalToTheCopy) {
    const std::string before = hex(bytes(kReply));
    for (const ChangeCase& c : kChanges) {
        GameServerRes original = decoded();
        GameServerRes copy = original;
        // Texts read from the original stay valid whatever happens to the copy.
        const std::string_view log = *original.controlLog();
        const std::string_view server = *original.servers[0].name();
        c.change(copy);
        EXPECT_EQ(log, "log") << c.name;
        EXPECT_EQ(server, "a") << c.name;
        EXPECT_EQ(written(original), before) << c.name << " (changed on the copy)";
        EXPECT_NE(written(copy), before) << c.name;

        GameServerRes other = decoded();
        GameServerRes kept = other;
        c.change(other);
        EXPECT_EQ(written(kept), before) << c.name << " (changed on the original)";
    }
}

TEST(Values, ASecondReadKeepsTextsAndRetainedFieldsOfTheFirst) {
    GameServerRes res = decoded();
    const GameServerRes sharing = res;  // the first read's store is shared from here on
    res.mergeFrom(bytes("2A 01 78 F8 01 05"));
    EXPECT_EQ(res.controlLog(), "x");
    EXPECT_EQ(res.servers[0].name(), "a");
    // Retained fields of both reads, in the order read.
    EXPECT_EQ(hex({res.unknownFields().bytes().begin(), res.unknownFields().bytes().end()}), "F0 01 07 F8 01 05");
    EXPECT_EQ(sharing.controlLog(), "log");
}

TEST(Values, RetainedFieldsReadBeforeAnErrorStayButNotThoseOfTheFailedElement) {
    GameServerRes res;
    EXPECT_THROW(res.mergeFrom(bytes("F0 01 07 12 04 F8 01 05 28")), rt::pb::DecodeError);
    EXPECT_EQ(written(res), "F0 01 07");
    // A singular nested message read when the error came stays, with what it had retained.
    GameServerRes image;
    EXPECT_THROW(image.mergeFrom(bytes("22 04 F8 01 05 28")), rt::pb::DecodeError);
    EXPECT_EQ(written(image), "22 03 F8 01 05");
}

// Short texts are copied at a fixed size: lengths around that size, and texts that end the
// input (where less than that size remains), must read and write back exactly.
TEST(Values, TextsOfEveryLengthReadAndWriteBackWhereverTheyStand) {
    for (const std::size_t length : {0u, 1u, 31u, 32u, 33u, 34u, 127u, 128u, 300u}) {
        const std::string text(length, 'q');
        GameServerReq req;
        req.setOperation(text);
        req.setCountryCode(text);  // the last field, so the input ends with this text
        std::vector<std::uint8_t> input;
        req.writeTo(input);
        GameServerReq back;
        back.mergeFrom(input);
        EXPECT_EQ(back.operation(), text) << length;
        EXPECT_EQ(back.countryCode(), text) << length;
        std::vector<std::uint8_t> out;
        back.writeTo(out);
        EXPECT_EQ(out, input) << length;
    }
}

TEST(Values, ATextMayBeSetFromAnotherTextOfTheSameMessage) {
    GameServerReq req;
    req.setOperation("first");
    for (int i = 0; i < 100; ++i) {
        req.setChannelInfo(req.operation());
        req.setOperation(req.channelInfo());
    }
    EXPECT_EQ(req.operation(), "first");
    EXPECT_EQ(req.channelInfo(), "first");
}

TEST(Values, AMessageMayReadItsOwnRetainedBytes) {
    GameServerRes res;
    res.mergeFrom(bytes("FA 01 02 08 04"));  // field 31 retains a block holding "ret 2"
    for (int i = 0; i < 3; ++i) {
        const std::string_view kept = res.unknownFields().begin()->value;  // valid until res changes
        res.mergeFrom({reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()});
    }
    EXPECT_EQ(res.ret(), 2);
    EXPECT_EQ(written(res), "08 04 FA 01 02 08 04");
}

TEST(Values, SettingTheSameFieldOverAndOverKeepsTheMessageSmall) {
    GameServerReq req;
    req.setCountryCode("cn");
    const std::string text(1000, 'x');
    for (int i = 0; i < 10000; ++i) {
        req.setOperation(text);
        req.setLanguage(i);
    }
    EXPECT_EQ(req.countryCode(), "cn");
    EXPECT_EQ(req.language(), 9999);
    EXPECT_LT(req.spaceUsed(), 8 * text.size());
}

TEST(Values, AMovedFromMessageIsSafeToUse) {
    GameServerRes res = decoded();
    res.mergeFrom(bytes("22 03 1A 01 69"));  // an image server named "i"
    const std::string all = written(res);
    GameServerRes to = std::move(res);
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves must still be a message
    EXPECT_FALSE(res.hasControlLog());
    EXPECT_FALSE(res.hasRet());
    EXPECT_TRUE(res.servers.empty());
    EXPECT_FALSE(res.imgServer() && res.imgServer()->hasName());
    written(res);
    res.setControlLog("again");
    EXPECT_EQ(res.controlLog(), "again");
    // NOLINTEND(bugprone-use-after-move)
    EXPECT_EQ(written(to), all);
}

}  // namespace
