#include "rt/pb/Message.h"

#include "rt/bytes/ByteBuffer.h"

#include <algorithm>

namespace rt::pb {

void Message::mergeFrom(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    readFields(in, in.end());
}

void Message::mergeFrom(rt::bytes::ByteBuffer& input) {
    const std::size_t start = input.position();
    const auto bytes = input.view().subspan(std::min(start, input.length()));
    Reader in(bytes);
    try {
        readFields(in, in.end());
    } catch (...) {
        input.setPosition(start + static_cast<std::size_t>(in.position() - bytes.data()));
        throw;
    }
    input.setPosition(start + bytes.size());
}

void Message::writeTo(std::vector<std::uint8_t>& output) const {
    Writer out(output);
    writeFields(out);
}

void Message::writeTo(rt::bytes::ByteBuffer& output) const {
    std::vector<std::uint8_t> bytes;
    writeTo(bytes);
    output.writeBytes(bytes);
}

}  // namespace rt::pb
