/*
 * Steps through retained fields by decoding one at a time from the bytes, with no index kept, so
 * counting them walks them all.
 */
#include "rt/pb/UnknownFields.h"

#include "rt/pb/Reader.h"
#include "rt/pb/WireType.h"

namespace rt::pb {

void UnknownFields::Iterator::load() {
    if (at_ == end_) {
        next_ = end_;
        return;
    }
    Reader in({reinterpret_cast<const std::uint8_t*>(at_), static_cast<std::size_t>(end_ - at_)});
    field_.tag = in.readVarint();
    const auto* start = in.position();
    std::size_t count = 0;
    switch (wireTypeOf(field_.tag)) {
    case 0:
        // Decoded only to find where it ends; the value keeps the encoded bytes.
        in.readVarint();
        count = static_cast<std::size_t>(in.position() - start);
        break;
    case 1: count = 8; break;
    case 2:
        count = static_cast<std::size_t>(in.readVarint());
        // Moves past the length, so that the value is the contents alone.
        start = in.position();
        break;
    default: count = 4; break;
    }
    field_.value = {reinterpret_cast<const char*>(start), count};
    next_ = field_.value.data() + count;
}

std::size_t UnknownFields::size() const {
    std::size_t count = 0;
    for (auto it = begin(); it != end(); ++it) ++count;
    return count;
}

}  // namespace rt::pb
