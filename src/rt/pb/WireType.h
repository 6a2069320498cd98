/*
 * Packs a field number and a wire type into one tag and takes them apart again.
 */
#pragma once

#include <cstdint>

namespace rt::pb {

enum class WireType : std::uint32_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

constexpr std::uint64_t makeTag(std::uint32_t fieldNumber, WireType type) {
    // Widened before the shift so that no high bit is lost. Field 5 with LengthDelimited gives 5 *
    // 8 + 2 = 42.
    return (std::uint64_t{fieldNumber} << 3) | static_cast<std::uint32_t>(type);
}
constexpr std::uint64_t fieldNumberOf(std::uint64_t tag) { return tag >> 3; }
constexpr std::uint32_t wireTypeOf(std::uint64_t tag) { return static_cast<std::uint32_t>(tag & 7u); }

}  // namespace rt::pb
