/*
 * Decodes the values that the inline reads leave over and copies undefined fields for keeping. The
 * fixed-width reads and retain take their bytes through readRaw, which moves pos_ only after its
 * bound check. Input that ends early or is malformed is thrown as a DecodeError.
 */
#include "rt/pb/Reader.h"

#include "rt/pb/Varint.h"
#include "rt/pb/WireType.h"

namespace rt::pb {

// Reached when fewer than two bytes remain or the value takes three or more: 0x80 0x80 0x01 gives
// 1 << 14 = 16384. pos_ moves only on success.
std::uint64_t Reader::readVarintSlow() {
    std::uint64_t value = 0;
    const std::uint8_t* p = pos_;
    for (unsigned shift = 0; shift < 70; shift += 7) {
        if (p == end_) throw DecodeError::endOfData();
        const std::uint8_t byte = *p++;
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) {
            pos_ = p;
            return value;
        }
    }
    // Ten bytes carry all 64 bits; a longer run is not a varint.
    throw DecodeError::invalidVarint();
}

std::string_view Reader::readRaw(std::size_t count) {
    if (count > remaining()) throw DecodeError::endOfData();
    std::string_view out(reinterpret_cast<const char*>(pos_), count);
    pos_ += count;
    return out;
}

std::uint32_t Reader::readFixed32() {
    const std::string_view raw = readRaw(4);
    std::uint32_t value = 0;
    // Low byte first on any host: 01 02 00 00 gives 1 + 512 = 513.
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(raw[i])} << (8 * i);
    return value;
}

std::uint64_t Reader::readFixed64() {
    const std::string_view raw = readRaw(8);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(raw[i])} << (8 * i);
    return value;
}

// The tag and length gather in prefix, sized for two varints of ten bytes, and are appended only
// once the value is read, so a failed read leaves `into` as it was.
void Reader::retain(std::uint64_t tag, std::string& into) {
    std::uint8_t prefix[20];
    std::uint8_t* out = putVarint(prefix, tag);
    std::string_view raw;
    switch (wireTypeOf(tag)) {
    // Varints are kept in the shortest form, which is what writing them back produces.
    case 0: out = putVarint(out, readVarint()); break;
    case 1: raw = readRaw(8); break;
    case 2: {
        const std::uint64_t length = readVarint();
        raw = readRaw(checkedLength(length));
        out = putVarint(out, length);
        break;
    }
    case 5: raw = readRaw(4); break;
    default: throw DecodeError::invalidWireType(wireTypeOf(tag));
    }
    into.append(reinterpret_cast<const char*>(prefix), static_cast<std::size_t>(out - prefix));
    into.append(raw);
}

}  // namespace rt::pb
