#include "rt/pb/DecodeError.h"
#include "rt/pb/Reader.h"
#include "rt/pb/Writer.h"
#include "rt/pb/ZigZag.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using rt::pb::DecodeError;
using rt::pb::Reader;
using rt::pb::Writer;
using testing_hex::bytes;
using testing_hex::hex;

struct VarintCase {
    std::uint64_t value;
    const char* hex;
};

TEST(Varint, WritesShortestFormAndReadsItBack) {
    const VarintCase cases[] = {
        {0, "00"},
        {1, "01"},
        {127, "7F"},
        {128, "80 01"},
        {300, "AC 02"},
        {1000005u * 2, "8A 89 7A"},
        {0xFFFFFFFFu, "FF FF FF FF 0F"},
        {std::numeric_limits<std::uint64_t>::max(), "FF FF FF FF FF FF FF FF FF 01"},
    };
    for (const VarintCase& c : cases) {
        std::vector<std::uint8_t> out;
        Writer(out).writeVarint(c.value);
        EXPECT_EQ(hex(out), c.hex) << c.value;
        Reader in(out);
        EXPECT_EQ(in.readVarint(), c.value) << c.hex;
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST(Varint, NonShortestFormsReadTheSameValue) {
    const auto data = bytes("80 80 80 00");
    Reader in(data);
    EXPECT_EQ(in.readVarint(), 0u);
    EXPECT_EQ(in.remaining(), 0u);
}

struct BadVarint {
    const char* name;
    const char* hex;
    const char* error;
};

TEST(Varint, BadInputsRaiseTheirErrors) {
    const BadVarint cases[] = {
        {"empty input", "", "End of file was encountered."},
        {"cut after a continuation byte", "80", "End of file was encountered."},
        {"cut after nine bytes", "FF FF FF FF FF FF FF FF FF", "End of file was encountered."},
        {"eleven bytes", "FF FF FF FF FF FF FF FF FF FF 01", "Invalid varint: longer than 10 bytes"},
    };
    for (const BadVarint& c : cases) {
        const auto data = bytes(c.hex);
        Reader in(data);
        try {
            in.readVarint();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DecodeError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.name;
        }
    }
}

struct ZigZagCase {
    std::int32_t value;
    const char* hex;
};

TEST(ZigZag, Sint32MapsSmallMagnitudesToShortVarints) {
    const ZigZagCase cases[] = {
        {0, "00"},
        {-1, "01"},
        {1, "02"},
        {-2, "03"},
        {1000005, "8A 89 7A"},
        {std::numeric_limits<std::int32_t>::max(), "FE FF FF FF 0F"},
        {std::numeric_limits<std::int32_t>::min(), "FF FF FF FF 0F"},
    };
    for (const ZigZagCase& c : cases) {
        std::vector<std::uint8_t> out;
        Writer(out).writeSint32(c.value);
        EXPECT_EQ(hex(out), c.hex) << c.value;
        Reader in(out);
        EXPECT_EQ(in.readSint32(), c.value) << c.hex;
    }
}

TEST(ZigZag, OnlyTheLowThirtyTwoBitsCount) {
    // 2^32 + 3 carries the same low bits as 3, which is -2.
    EXPECT_EQ(rt::pb::zigZagDecode32((std::uint64_t{1} << 32) + 3), -2);
    const auto data = bytes("83 80 80 80 F0 FF FF FF FF 01");
    Reader in(data);
    EXPECT_EQ(in.readSint32(), -2);
}

}  // namespace
