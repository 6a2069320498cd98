#pragma once

#include "rt/pb/DecodeError.h"
#include "rt/pb/ZigZag.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace rt::pb {

// A cursor over encoded bytes. Values are bounded by the end of the whole input, not by the
// block being read: a value that runs past its block's end is caught by endNested/endPacked,
// which is how a block's declared length is checked.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    const std::uint8_t* position() const { return pos_; }
    const std::uint8_t* end() const { return end_; }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }

    // Up to 64 bits in at most ten bytes.
    std::uint64_t readVarint() {
        if (end_ - pos_ >= 2) {
            if (pos_[0] < 0x80) return *pos_++;
            if (pos_[1] < 0x80) {
                const std::uint64_t value = (pos_[0] & 0x7Fu) | (std::uint64_t{pos_[1]} << 7);
                pos_ += 2;
                return value;
            }
        }
        return readVarintSlow();
    }
    std::int32_t readSint32() { return zigZagDecode32(readVarint()); }
    std::uint32_t readFixed32();
    std::uint64_t readFixed64();
    std::string_view readRaw(std::size_t count);
    // A varint byte length, then that many bytes of text, kept byte for byte. The view
    // points into the input.
    std::string_view readText() {
        const std::uint64_t length = readVarint();
        return readRaw(checkedLength(length));
    }
    std::string readString() { return std::string(readText()); }

    // Opens a nested message or packed run: reads its length and answers where it ends.
    const std::uint8_t* beginBlock() {
        const std::uint64_t length = readVarint();
        if (length > remaining()) throw DecodeError::invalidMessageLength(length);
        return pos_ + length;
    }
    void endNested(const std::uint8_t* limit) const {
        if (pos_ > limit) throw DecodeError::invalidNestedMessage();
    }
    void endPacked(const std::uint8_t* limit) const {
        if (pos_ > limit) throw DecodeError::invalidPackedData();
    }

    // Reads the value of a field the message does not define and appends the field to `into`
    // as it is written back (UnknownFields reads such bytes).
    void retain(std::uint64_t tag, std::string& into);

protected:
    std::uint64_t readVarintSlow();
    std::size_t checkedLength(std::uint64_t length) const {
        if (length > remaining()) throw DecodeError::endOfData();
        return static_cast<std::size_t>(length);
    }

    const std::uint8_t* pos_;
    const std::uint8_t* end_;
};

}  // namespace rt::pb
