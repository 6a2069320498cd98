#pragma once

#include "rt/pb/Slots.h"
#include "rt/pb/Store.h"

#include <cstdint>
#include <cstring>

namespace rt::pb {

// Walks a message's record in slot order, as writing it does: ask has(slot), then take next().
class RecordCursor {
public:
    RecordCursor() = default;
    RecordCursor(const std::uint8_t* store, std::uint32_t record) : store_(store) {
        if (record == 0) return;
        at_ = store + record;
        std::memcpy(&mask_, at_, 4);
        at_ += 4;
    }

    bool has(unsigned slot) const { return ((mask_ >> slot) & 1u) != 0; }
    std::uint32_t next() {
        std::uint32_t value;
        std::memcpy(&value, at_, 4);
        at_ += 4;
        return value;
    }
    // Bytes of the store entry at `at` (a text in wire form), and a copy of them.
    std::size_t entrySize(std::uint32_t at) const {
        std::size_t prefix = 0;
        const std::size_t length = lengthAt(at, prefix);
        return prefix + length;
    }
    // May write up to Store::kSlack bytes past what it answers.
    std::uint8_t* copyEntry(std::uint32_t at, std::uint8_t* out) const {
        const std::uint8_t* p = store_ + at;
        if (p[0] <= Store::kSlack) {
            std::memcpy(out, p, Store::kSlack + 1);
            return out + 1 + p[0];
        }
        const std::size_t size = entrySize(at);
        std::memcpy(out, store_ + at, size);
        return out + size;
    }
    // The same without the length in front (retained fields go out as they came).
    std::size_t payloadSize(std::uint32_t at) const {
        std::size_t prefix = 0;
        return lengthAt(at, prefix);
    }
    std::uint8_t* copyPayload(std::uint32_t at, std::uint8_t* out) const {
        std::size_t prefix = 0;
        const std::size_t length = lengthAt(at, prefix);
        std::memcpy(out, store_ + at + prefix, length);
        return out + length;
    }

private:
    std::size_t lengthAt(std::uint32_t at, std::size_t& prefix) const { return Store::entryLength(store_ + at, prefix); }

    const std::uint8_t* store_ = nullptr;
    const std::uint8_t* at_ = nullptr;
    std::uint32_t mask_ = 0;
};

}  // namespace rt::pb
