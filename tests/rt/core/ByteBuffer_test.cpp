/*
 * Checks a byte buffer by round trips, by its raw contents and by one failing read. Reads and
 * writes move one shared position, so a round trip has to rewind to 0 before it reads back.
 */
#include "rt/bytes/ByteBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using rt::bytes::ByteBuffer;
using rt::bytes::Endian;

TEST(ByteBuffer, WritesAndReadsBackInBothByteOrders) {
    for (Endian endian : {Endian::Big, Endian::Little}) {
        ByteBuffer buffer;
        buffer.setEndian(endian);
        buffer.writeInt(-2);
        buffer.writeDouble(2.5);
        buffer.writeUTFBytes("ok");
        buffer.setPosition(0);
        EXPECT_EQ(buffer.readInt(), -2);
        EXPECT_EQ(buffer.readDouble(), 2.5);
        EXPECT_EQ(buffer.readUTFBytes(2), "ok");
        EXPECT_EQ(buffer.bytesAvailable(), 0u);
    }
}

TEST(ByteBuffer, BigEndianIsTheDefaultLayout) {
    ByteBuffer buffer;
    buffer.writeUnsignedInt(0x01020304);
    EXPECT_EQ(buffer.data(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(ByteBuffer, ReadingPastTheEndThrowsAndKeepsThePosition) {
    ByteBuffer buffer({1, 2});
    buffer.setPosition(1);
    // One byte is left here and an int takes four.
    EXPECT_THROW(buffer.readInt(), std::out_of_range);
    EXPECT_EQ(buffer.position(), 1u);
}

TEST(ByteBuffer, WritingInsideOverwritesThenGrows) {
    ByteBuffer buffer({1, 2, 3});
    buffer.setPosition(2);
    // The first 9 replaces the 3 at index 2 and the second is appended, so the size grows from 3
    // to 4.
    buffer.writeBytes(std::vector<std::uint8_t>{9, 9});
    EXPECT_EQ(buffer.data(), (std::vector<std::uint8_t>{1, 2, 9, 9}));
}

}  // namespace
