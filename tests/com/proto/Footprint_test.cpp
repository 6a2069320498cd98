// What a decoded reply keeps, against the size of its input: hostile inputs made of the
// smallest things a reply can hold must not cost far more memory than their bytes.
#include "com/proto/ActivationReq.h"
#include "com/proto/ActivationRes.h"
#include "com/proto/GameServerRes.h"
#include "rt/pb/Writer.h"
#include "rt/pb/support/Hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_hex::bytes;

// Not a power of two, so that lists show what their growth costs.
constexpr std::size_t kInputSize = 600 * 1024;

// `unit` repeated to about 600 KB, put in one block under `blockTagHex` when given.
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
    double bound;        // space used at most this many times the input
};

// A list element costs its 24-byte object (twice that while its vector has grown past it),
// plus a record of 4 bytes and 4 per value present; texts and retained fields cost their bytes.
const FootprintCase kCases[] = {
    {"retained varints", "C8 01 01", nullptr, 1.01},                       // field 25
    {"retained fixed values", "CD 01 01 02 03 04", nullptr, 1.01},         // field 25, four bytes
    {"retained empty blocks", "CA 01 00", nullptr, 1.01},
    {"empty servers", "12 00", nullptr, 24},
    {"servers with a retained field", "12 02 50 01", nullptr, 16},
    {"servers with a port", "12 02 28 02", nullptr, 16},
    {"servers with an empty name", "12 02 1A 00", nullptr, 16},
    {"empty areas", "4A 00", nullptr, 24},
    {"plain pay types", "80 01 02", nullptr, 3},
    {"packed pay types", "02", "82 01", 8},
    {"empty module texts", "2A 00", "42", 32},
};

TEST(Footprint, HostileRepliesCostASmallMultipleOfTheirBytes) {
    for (const FootprintCase& c : kCases) {
        const auto input = repeated(c.unit, c.block);
        com::proto::GameServerRes res;
        res.mergeFrom(input);
        const std::size_t used = res.spaceUsed();
        EXPECT_LE(static_cast<double>(used), c.bound * static_cast<double>(input.size()))
            << c.name << ": " << used << " bytes for " << input.size();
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

TEST(Footprint, MergingTheSameFieldsAgainAndAgainKeepsTheSpaceOfOneMessage) {
    const auto input = bytes("0A 03 61 62 63 12 02 69 64 1A 01 73");  // mac, idfa and source
    com::proto::ActivationReq req;
    req.mergeFrom(input);
    const std::size_t once = req.spaceUsed();
    for (int i = 0; i < 4096; ++i) req.mergeFrom(input);
    EXPECT_LE(req.spaceUsed(), 4 * once);
    EXPECT_EQ(req.mac(), "abc");
    EXPECT_EQ(req.source(), "s");
}

TEST(Footprint, AStoreSharedByNestedMessagesCountsOnceAfterTheParentMovesToItsOwn) {
    const auto input = repeated("12 02 1A 00");  // servers with an empty name
    com::proto::GameServerRes res;
    res.mergeFrom(input);
    const std::size_t decoded = res.spaceUsed();
    res.setRet(1);  // the reply now has a store of its own; its servers keep the shared one
    EXPECT_LE(res.spaceUsed(), decoded + 1024);
}

}  // namespace
