/*
 * Pins the byte form of the protocol messages: tests fill or merge a message, write it out and
 * compare space-separated hex, which reads as tag, optional length, value. The integers tested go
 * out zigzag-coded, which is why 1 appears as 02. Presence is separate from value: a field that
 * was set is written even when it holds zero, empty text or its default. Fields the schema does
 * not define are kept as raw bytes and written after the known ones.
 */
#include "com/proto/ActivationRes.h"
#include "com/proto/DeviceRecordReq.h"
#include "com/proto/GameServerReq.h"
#include "com/proto/GameServerRes.h"
#include "com/proto/GamerServerPB.h"
#include "com/proto/ThridSwitchPB.h"
#include "rt/bytes/ByteBuffer.h"
#include "rt/pb/Writer.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace com::proto;
using testing_hex::bytes;
using testing_hex::hex;

// The buffer starts empty, so the text holds this message alone, and a message with nothing set
// gives an empty string.
std::string written(const rt::pb::Message& message) {
    std::vector<std::uint8_t> out;
    message.writeTo(out);
    return hex(out);
}

TEST(Presence, FreshRequestReadsItsDefaultVersionYetWritesNothing) {
    GameServerReq req;
    EXPECT_EQ(req.version(), 1000005);
    EXPECT_FALSE(req.hasVersion());
    EXPECT_EQ(written(req), "");
    req.setVersion(1000005);
    EXPECT_TRUE(req.hasVersion());
    // Tag 10 is field 2 as a varint. Zigzag turns 1000005 into 2000010, whose 7-bit groups from
    // the low end are 10, 9 and 122; the first two carry the continuation bit, giving 8A 89 7A.
    EXPECT_EQ(written(req), "10 8A 89 7A");
    req.clearVersion();
    EXPECT_FALSE(req.hasVersion());
    // Clearing drops presence and gives the getter its default back, so only hasVersion() can tell
    // the default from an equal value that was assigned.
    EXPECT_EQ(req.version(), 1000005);
    EXPECT_EQ(written(req), "");
}

struct WriteCase {
    const char* name;
    // A callable, because each row builds its own message type and may need several statements. It
    // returns the text to compare.
    std::function<std::string()> write;
    const char* hex;
};

TEST(Writing, EachKindInItsWireForm) {
    // Tag 20 is field 4 as a varint, 0A is field 1 as a length-prefixed block. The ret rows show
    // zigzag, where -1, 1 and -2 become 1, 2 and 3, so small negative numbers stay one byte long.
    const WriteCase cases[] = {
        {"zero integer is present", [] { GameServerReq m; m.setLanguage(0); return written(m); }, "20 00"},
        {"empty text is present", [] { GameServerReq m; m.setOperation(""); return written(m); }, "0A 00"},
        {"text", [] { GameServerReq m; m.setOperation("abc"); return written(m); }, "0A 03 61 62 63"},
        {"minus one", [] { ActivationRes m; m.setRet(-1); return written(m); }, "08 01"},
        {"one", [] { ActivationRes m; m.setRet(1); return written(m); }, "08 02"},
        {"minus two", [] { ActivationRes m; m.setRet(-2); return written(m); }, "08 03"},
        {"text assigned none is absent",
         [] {
             DeviceRecordReq m;
             m.setIdfa("i");
             // Assigning nullopt leaves no trace: the expected bytes hold just field 2 (12) and
             // field 6 (32).
             m.setToken(std::nullopt);
             m.setChannel("c");
             return written(m);
         },
         "12 01 69 32 01 63"},
        {"cleared text is absent", [] { GameServerReq m; m.setCountryCode("x"); m.clearCountryCode(); return written(m); }, ""},
        {"cleared integer is absent and zero",
         [] {
             ThridSwitchPB m;
             m.setCustomerService(3);
             m.clearCustomerService();
             // Checks value and presence in one string: "0|" is a getter returning zero, followed
             // by no bytes.
             return std::to_string(m.customerService()) + "|" + written(m);
         },
         "0|"},
        {"absent nested message writes nothing", [] { GameServerRes m; m.setImgServer(std::nullopt); return written(m); }, ""},
        {"present empty nested message writes an empty block", [] { GameServerRes m; m.setThridSwitch(ThridSwitchPB{}); return written(m); },
         "8A 01 00"},
    };
    // In the last row 8A 01 is field 17 as a block, 17 * 8 + 2 = 138 spread over two varint bytes,
    // and 00 is its length.
    for (const WriteCase& c : cases) EXPECT_EQ(c.write(), c.hex) << c.name;
}

TEST(Writing, FieldNumberOrderWhateverTheAssignmentOrderThenRetainedFields) {
    GameServerRes res;
    res.mergeFrom(bytes("C0 07 01"));  // field 120, undefined
    res.setCustomerIp("h");
    res.payType = {1, -1};
    res.setCopyRight(CopyRightPB{});
    GamerServerPB server;
    server.setPort(7);
    server.setOperation("o");
    res.servers.push_back(server);
    res.setRet(0);
    EXPECT_EQ(written(res), "08 00 12 05 0A 01 6F 28 0E 42 00 80 01 02 80 01 01 B2 01 01 68 C0 07 01");
}

TEST(Writing, RetainedFieldOfANestedServerComesAfterFieldNine) {
    GamerServerPB server;
    // The undefined field arrives ahead of 48 02, so merely echoing the input order would fail the
    // check below.
    server.mergeFrom(bytes("52 01 7A 48 02"));  // field 10, then area_id
    EXPECT_EQ(server.areaId(), 1);
    EXPECT_EQ(written(server), "48 02 52 01 7A");
}

TEST(Reading, OnlyRetLeavesListsEmptyAndNestedAbsent) {
    GameServerRes res;
    res.mergeFrom(bytes("08 00"));
    EXPECT_TRUE(res.hasRet());
    EXPECT_EQ(res.ret(), 0);
    // Lists have no presence of their own: one that the input does not mention is simply empty.
    EXPECT_TRUE(res.servers.empty() && res.version.empty() && res.payType.empty() && res.serverInfos.empty());
    EXPECT_FALSE(res.hasCopyRight());
    EXPECT_FALSE(res.accountController().has_value());
    EXPECT_FALSE(res.hasThridSwitch());
    EXPECT_FALSE(res.controlLog().has_value());
}

TEST(Reading, ASecondReadReplacesSingularFieldsAndGrowsLists) {
    GameServerRes res;
    // Both reads carry ret, one server (12) and imgServer (22), with port as 28 inside the blocks.
    // The second imgServer has length 0, so merging would keep the old port 1.
    res.mergeFrom(bytes("08 02 12 02 28 02 22 02 28 02"));
    res.mergeFrom(bytes("08 04 12 02 28 04 22 00"));
    EXPECT_EQ(res.ret(), 2);
    ASSERT_EQ(res.servers.size(), 2u);
    EXPECT_EQ(res.servers[1].port(), 2);
    ASSERT_TRUE(res.imgServer().has_value());
    EXPECT_FALSE(res.imgServer()->hasPort());  // replaced, not merged
}

TEST(Reading, FieldsTheInputDoesNotCarryKeepTheirValues) {
    GameServerReq req;
    req.setOperation("keep");
    req.mergeFrom(bytes("20 04"));
    EXPECT_EQ(req.operation(), "keep");
    EXPECT_EQ(req.language(), 2);
}

TEST(ByteBuffers, ReadFromThePositionAndWriteAtIt) {
    // The FF ahead of the position would be taken for the start of a tag if reading began at 0.
    rt::bytes::ByteBuffer buffer(bytes("FF 08 04"));
    buffer.setPosition(1);
    ActivationRes res;
    res.mergeFrom(buffer);
    EXPECT_EQ(res.ret(), 2);
    EXPECT_EQ(buffer.position(), 3u);

    rt::bytes::ByteBuffer out(bytes("AA BB CC DD"));
    // Writing overwrites in place: two bytes land on BB and CC, DD stays, and the position ends
    // just behind the last byte written.
    out.setPosition(1);
    res.writeTo(out);
    EXPECT_EQ(hex(out.data()), "AA 08 04 DD");
    EXPECT_EQ(out.position(), 3u);
}

TEST(Descriptors, FullNameAccessorAndTag) {
    struct Case {
        rt::pb::FieldDescriptor field;
        const char* fullName;
        const char* accessor;
        std::uint32_t tag;
    };
    // A tag is the field number times 8 plus the wire type, 0 for varints and 2 for blocks. So
    // version is 2 * 8 + 0 = 16 in the request but 3 * 8 + 2 = 26 in the response.
    const Case cases[] = {
        {GameServerReq::CHANNEL_INFO, "com.proto.GameServerReq.channel_info", "channelInfo", 26},
        {GameServerReq::VERSION, "com.proto.GameServerReq.version", "version", 16},
        {GameServerRes::VERSION, "com.proto.GameServerRes.version", "version", 26},
        {GameServerRes::IMG_SERVER, "com.proto.GameServerRes.img_server", "imgServer", 34},
        {GamerServerPB::IMG_SERVER, "com.proto.GamerServerPB.img_server", "imgServer", 66},
        {GameServerRes::PAY_TYPE, "com.proto.GameServerRes.pay_type", "payType", 128},
        {GameServerRes::CUSTOMER_IP, "com.proto.GameServerRes.customer_ip", "customerIp", 178},
        {ThridSwitchPB::CUSTOMER_SERVICE, "com.proto.ThridSwitchPB.customer_service", "customerService", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field.fullName, c.fullName);
        EXPECT_EQ(c.field.accessor, c.accessor);
        EXPECT_EQ(c.field.tag, c.tag) << c.fullName;
    }
}

// Hostile input cannot make the reader recurse: the schema nests two levels, and blocks
// below that are text or retained bytes, never parsed.
TEST(Nesting, DeeplyNestedBlocksAreReadTwoLevelsDeepAndKeptAsBytes) {
    // Sizes from the innermost block out, then the prefixes written from the outermost in.
    constexpr int kDepth = 100000;
    std::vector<std::size_t> sizes{0};
    for (int depth = 0; depth < kDepth; ++depth) {
        const std::size_t size = sizes.back();
        // One tag byte, the length varint, then the content: sizes run 0, 2, 4 and so on up to
        // 128, from where the length takes a second byte and the next size is 131.
        sizes.push_back(1 + rt::pb::encodeVarint(size).size() + size);
    }
    std::vector<std::uint8_t> inner;
    for (int depth = kDepth - 1; depth >= 0; --depth) {
        inner.push_back(0x52);  // field 10, a block
        rt::pb::Writer(inner).writeVarint(sizes[static_cast<std::size_t>(depth)]);
    }
    std::vector<std::uint8_t> input{0x12};  // servers
    // writeString() puts the length in front, which makes the whole chain the content of one
    // servers block.
    rt::pb::Writer(input).writeString(std::string(inner.begin(), inner.end()));
    GameServerRes res;
    res.mergeFrom(input);
    ASSERT_EQ(res.servers.size(), 1u);
    // One entry, not 100000: the outermost field 10 is kept whole, with the deeper levels inside
    // it as plain bytes.
    ASSERT_EQ(res.servers[0].unknownFields().size(), 1u);
    std::vector<std::uint8_t> out;
    res.writeTo(out);
    EXPECT_EQ(out, input);
}

}  // namespace
