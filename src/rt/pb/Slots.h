#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rt::pb {

// A message's singular integers and texts, one 32-bit value per slot (the integer's bits, or
// the offset of the text in the store), with the mask of the slots present. The last slot
// holds the offset of the retained fields. In a store they are a record: the mask, then the
// values of the slots present, in slot order; so a message costs what it carries.
struct Slots {
    static constexpr unsigned kUnknown = 31;
    static constexpr std::uint32_t kUnknownBit = std::uint32_t{1} << kUnknown;

    std::uint32_t mask = 0;
    std::uint32_t value[32];

    void set(unsigned slot, std::uint32_t v) {
        mask |= std::uint32_t{1} << slot;
        value[slot] = v;
    }
    bool has(unsigned slot) const { return ((mask >> slot) & 1u) != 0; }

    static constexpr std::size_t recordSize(std::uint32_t mask) {
        return mask == 0 ? 0 : 4 * (1 + static_cast<std::size_t>(std::popcount(mask)));
    }
    static constexpr std::size_t kLargestRecord = 4 * 33;

    // Writes the record (kLargestRecord bytes of room at most); answers the byte after it.
    std::uint8_t* writeRecord(std::uint8_t* out) const {
        std::memcpy(out, &mask, 4);
        out += 4;
        for (std::uint32_t m = mask; m != 0; m &= m - 1) {
            std::memcpy(out, &value[std::countr_zero(m)], 4);
            out += 4;
        }
        return out;
    }
    void readRecord(const std::uint8_t* record) {
        std::memcpy(&mask, record, 4);
        record += 4;
        for (std::uint32_t m = mask; m != 0; m &= m - 1) {
            std::memcpy(&value[std::countr_zero(m)], record, 4);
            record += 4;
        }
    }
};

}  // namespace rt::pb
