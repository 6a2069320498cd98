#pragma once

#include <cstdint>

namespace rt::pb {

constexpr std::uint32_t zigZagEncode32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return (bits << 1) ^ (0u - (bits >> 31));
}

// Only the low 32 bits of a varint carry a sint32; the rest is ignored.
constexpr std::int32_t zigZagDecode32(std::uint64_t varint) {
    const auto bits = static_cast<std::uint32_t>(varint);
    return static_cast<std::int32_t>((bits >> 1) ^ (0u - (bits & 1u)));
}

}  // namespace rt::pb
