#include "rt/pb/DecodeError.h"
#include "rt/pb/Reader.h"
#include "rt/pb/UnknownFields.h"
#include "rt/pb/Writer.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::pb::DecodeError;
using rt::pb::Reader;
using rt::pb::UnknownFields;
using rt::pb::Writer;
using testing_hex::bytes;
using testing_hex::hex;

TEST(FixedWidth, LittleEndianBothWays) {
    std::vector<std::uint8_t> out;
    Writer w(out);
    w.writeFixed32(0x01020304u);
    w.writeFixed64(0x0102030405060708u);
    EXPECT_EQ(hex(out), "04 03 02 01 08 07 06 05 04 03 02 01");
    Reader in(out);
    EXPECT_EQ(in.readFixed32(), 0x01020304u);
    EXPECT_EQ(in.readFixed64(), 0x0102030405060708u);
}

TEST(FixedWidth, CutShortIsEndOfData) {
    const auto data = bytes("01 02 03");
    Reader in(data);
    EXPECT_THROW(in.readFixed32(), DecodeError);
    Reader in64(data);
    EXPECT_THROW(in64.readFixed64(), DecodeError);
}

TEST(Text, LengthThenUtf8BytesKeptByteForByte) {
    std::vector<std::uint8_t> out;
    Writer w(out);
    w.writeString("");
    w.writeString("abc");
    w.writeString("\xC3\xA9");
    EXPECT_EQ(hex(out), "00 03 61 62 63 02 C3 A9");
    Reader in(out);
    EXPECT_EQ(in.readString(), "");
    EXPECT_EQ(in.readString(), "abc");
    EXPECT_EQ(in.readString(), "\xC3\xA9");
}

TEST(Text, LengthBeyondTheInputIsEndOfData) {
    const auto data = bytes("05 61 62");
    Reader in(data);
    try {
        in.readString();
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "End of file was encountered.");
    }
}

TEST(Block, LengthIsBackfilledAndGrowsPastOneByte) {
    for (std::size_t size : {0u, 1u, 127u, 128u, 300u, 20000u}) {
        std::vector<std::uint8_t> out{0xAA};
        Writer w(out);
        const std::size_t start = w.beginBlock();
        w.writeRaw(std::string(size, 'x'));
        w.endBlock(start);
        Reader in(out);
        EXPECT_EQ(in.readRaw(1), "\xAA");
        const std::uint8_t* end = in.beginBlock();
        EXPECT_EQ(static_cast<std::size_t>(end - in.position()), size);
        EXPECT_EQ(end, in.end()) << size;
    }
}

TEST(Block, DeclaredLengthBeyondTheInputNamesTheLength) {
    const auto data = bytes("AC 02 00 00");
    Reader in(data);
    try {
        in.beginBlock();
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "Invalid message length: 300");
    }
}

TEST(Block, ReadingPastTheEndOfABlockIsCaughtWhenItCloses) {
    // A two-byte block whose second value runs one byte into what follows.
    const auto data = bytes("02 01 AC 02");
    Reader in(data);
    const std::uint8_t* end = in.beginBlock();
    in.readVarint();
    in.readVarint();
    EXPECT_GT(in.position(), end);
    try {
        in.endNested(end);
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "Invalid nested message");
    }
    try {
        in.endPacked(end);
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "Invalid packed repeated data");
    }
}

struct RetainCase {
    const char* name;
    std::uint64_t tag;
    const char* value;   // input after the tag
    const char* kept;    // stored payload
    const char* written; // tag and value as written back
};

TEST(Retain, EveryWireFormKeepsItsValueAndWritesItBack) {
    const RetainCase cases[] = {
        {"varint of 64 bits", 0x50, "FF FF FF FF FF FF FF FF FF 01", "FF FF FF FF FF FF FF FF FF 01",
         "50 FF FF FF FF FF FF FF FF FF 01"},
        {"varint in a longer form", 0x50, "81 80 00", "01", "50 01"},
        {"eight bytes", 0x51, "01 02 03 04 05 06 07 08", "01 02 03 04 05 06 07 08", "51 01 02 03 04 05 06 07 08"},
        {"block", 0x52, "02 0A 0B", "0A 0B", "52 02 0A 0B"},
        {"four bytes", 0x55, "01 02 03 04", "01 02 03 04", "55 01 02 03 04"},
    };
    for (const RetainCase& c : cases) {
        const auto data = bytes(c.value);
        Reader in(data);
        std::string kept;
        in.retain(c.tag, kept);
        const UnknownFields fields(kept);
        ASSERT_EQ(fields.size(), 1u) << c.name;
        EXPECT_EQ(fields.begin()->tag, c.tag);
        EXPECT_EQ(hex({fields.begin()->value.begin(), fields.begin()->value.end()}), c.kept) << c.name;
        EXPECT_EQ(hex({fields.bytes().begin(), fields.bytes().end()}), c.written) << c.name;
    }
}

TEST(Retain, GroupAndReservedWireTypesAreRefused) {
    for (std::uint32_t type : {3u, 4u, 6u, 7u}) {
        const auto data = bytes("00");
        Reader in(data);
        std::string fields;
        try {
            in.retain((10u << 3) | type, fields);
            FAIL() << type;
        } catch (const DecodeError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid wire type: " + std::to_string(type));
            EXPECT_EQ(e.kind(), DecodeError::Kind::InvalidWireType);
        }
        EXPECT_TRUE(fields.empty());
    }
}

}  // namespace
