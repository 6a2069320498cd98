// What a decoded reply keeps, against the size of its input: hostile inputs made of the
// smallest things a reply can hold must not cost far more memory than their bytes.
#include "com/proto/ActivationRes.h"
#include "com/proto/GameServerRes.h"
#include "rt/pb/Writer.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_hex::bytes;

constexpr std::size_t kInputSize = 1 << 19;

// `unit` repeated to about half a megabyte, put in one block under `blockTagHex` when given.
std::vector<std::uint8_t> repeated(const char* unitHex, const char* blockTagHex = nullptr) {
    const auto unit = bytes(unitHex);
    std::vector<std::uint8_t> body;
    while (body.size() + unit.size() <= kInputSize) body.insert(body.end(), unit.begin(), unit.end());
    if (blockTagHex == nullptr) return body;
    std::vector<std::uint8_t> out = bytes(blockTagHex);
    rt::pb::Writer(out).writeString(std::string(body.begin(), body.end()));
    return out;
}

struct FootprintCase {
    const char* name;
    const char* unit;
    const char* block;   // tag of the block holding the units, or null
    std::size_t bound;   // space used at most this many times the input
};

const FootprintCase kCases[] = {
    {"retained varints", "C8 01 01", nullptr, 2},                       // field 25
    {"retained fixed values", "CD 01 01 02 03 04", nullptr, 2},         // field 25, four bytes
    {"retained empty blocks", "CA 01 00", nullptr, 2},
    {"empty servers", "12 00", nullptr, 64},
    {"servers with a retained field", "12 02 50 01", nullptr, 40},
    {"servers with a port", "12 02 28 02", nullptr, 32},
    {"servers with an empty name", "12 02 1A 00", nullptr, 32},
    {"empty areas", "4A 00", nullptr, 64},
    {"plain pay types", "80 01 02", nullptr, 4},
    {"packed pay types", "02", "82 01", 8},
    {"empty module texts", "2A 00", "42", 40},
};

TEST(Footprint, HostileRepliesCostASmallMultipleOfTheirBytes) {
    for (const FootprintCase& c : kCases) {
        const auto input = repeated(c.unit, c.block);
        com::proto::GameServerRes res;
        res.mergeFrom(input);
        const std::size_t used = res.spaceUsed();
        EXPECT_LE(used, c.bound * input.size()) << c.name << ": " << used << " bytes for " << input.size();
        // Nothing was lost on the way.
        std::vector<std::uint8_t> out;
        res.writeTo(out);
        com::proto::GameServerRes back;
        back.mergeFrom(out);
        EXPECT_TRUE(back == res) << c.name;
    }
}

TEST(Footprint, RetainedFieldsAreKeptAsTheirBytes) {
    const auto input = repeated("50 01");  // ActivationRes defines field 1 only
    com::proto::ActivationRes res;
    res.mergeFrom(input);
    EXPECT_EQ(res.unknownFields().bytes().size(), input.size());
    EXPECT_LE(res.spaceUsed(), input.size() + 256);
}

}  // namespace
