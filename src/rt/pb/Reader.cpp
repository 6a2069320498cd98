#include "rt/pb/Reader.h"

#include "rt/pb/WireType.h"
#include "rt/pb/Writer.h"

namespace rt::pb {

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
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(raw[i])} << (8 * i);
    return value;
}

std::uint64_t Reader::readFixed64() {
    const std::string_view raw = readRaw(8);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(raw[i])} << (8 * i);
    return value;
}

void Reader::retain(std::uint64_t tag, UnknownFields& into) {
    switch (wireTypeOf(tag)) {
    case 0: {
        const std::uint64_t value = readVarint();
        // Kept in the shortest form, which is what writing it back produces.
        into.add(tag, encodeVarint(value));
        return;
    }
    case 1: into.add(tag, std::string(readRaw(8))); return;
    case 2: {
        const std::uint64_t length = readVarint();
        into.add(tag, std::string(readRaw(checkedLength(length))));
        return;
    }
    case 5: into.add(tag, std::string(readRaw(4))); return;
    default: throw DecodeError::invalidWireType(wireTypeOf(tag));
    }
}

}  // namespace rt::pb
