/*
 * Appends fixed-width values low byte first, and fills in a block's length once its contents are
 * written.
 */
#include "rt/pb/Writer.h"

namespace rt::pb {

void Writer::writeFixed32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Writer::writeFixed64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// start is what beginBlock returned, one past the reserved byte. A length of 300 encodes as AC 02:
// AC fills the reserved byte and 02 is inserted at start. End inner blocks first, so that the
// outer length counts such inserted bytes.
void Writer::endBlock(std::size_t start) {
    const std::size_t length = out_.size() - start;
    if (length < 0x80) {
        out_[start - 1] = static_cast<std::uint8_t>(length);
        return;
    }
    const std::string prefix = encodeVarint(length);
    out_[start - 1] = static_cast<std::uint8_t>(prefix[0]);
    out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(start), prefix.begin() + 1, prefix.end());
}

std::string encodeVarint(std::uint64_t value) {
    std::string bytes;
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace rt::pb
