#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace rt::pb {

// Bytes of the shortest varint form of value: ceil(bits / 7), by a multiply and a shift.
constexpr std::size_t varintSize(std::uint64_t value) {
    return (static_cast<std::size_t>(std::bit_width(value | 1)) * 9 + 64) / 64;
}

// Writes the shortest varint form of value at out; answers the byte after it.
inline std::uint8_t* putVarint(std::uint8_t* out, std::uint64_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(value);
    return out;
}

}  // namespace rt::pb
