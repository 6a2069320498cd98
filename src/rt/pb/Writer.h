#pragma once

#include "rt/pb/ZigZag.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::pb {

// Appends encoded values to a byte vector.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void writeVarint(std::uint64_t value) {
        while (value >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(value));
    }
    void writeSint32(std::int32_t value) { writeVarint(zigZagEncode32(value)); }
    void writeFixed32(std::uint32_t value);
    void writeFixed64(std::uint64_t value);
    void writeRaw(std::string_view bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void writeString(std::string_view text) {
        writeVarint(text.size());
        writeRaw(text);
    }

    // A nested message: beginBlock keeps one byte for its length, endBlock fills it in
    // (moving the contents only when the length needs more than one byte).
    std::size_t beginBlock() {
        out_.push_back(0);
        return out_.size();
    }
    void endBlock(std::size_t start);

private:
    std::vector<std::uint8_t>& out_;
};

// The shortest varint encoding of value.
std::string encodeVarint(std::uint64_t value);

}  // namespace rt::pb
