#include "rt/pb/Message.h"

#include "rt/bytes/ByteBuffer.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/Varint.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace rt::pb {

Message& Message::operator=(const Message& other) {
    store_ = other.store_;
    unknown_ = other.unknown_;
    cachedSize_.store(other.cachedSize(), std::memory_order_relaxed);
    return *this;
}

Message& Message::operator=(Message&& other) noexcept {
    if (this != &other) {
        store_ = std::move(other.store_);
        unknown_ = std::exchange(other.unknown_, 0);
        cachedSize_.store(other.cachedSize(), std::memory_order_relaxed);
    }
    return *this;
}

void Message::mergeFrom(std::span<const std::uint8_t> bytes) {
    std::size_t stopped = 0;
    read(bytes, stopped);
}

void Message::mergeFrom(rt::bytes::ByteBuffer& input) {
    const std::size_t start = input.position();
    const auto bytes = input.view().subspan(std::min(start, input.length()));
    std::size_t stopped = 0;
    try {
        read(bytes, stopped);
    } catch (...) {
        input.setPosition(start + stopped);
        throw;
    }
    input.setPosition(start + stopped);
}

void Message::read(std::span<const std::uint8_t> bytes, std::size_t& stopped) {
    // Offsets into a store are 32 bits, and a read may keep up to one and a half times its input.
    if (bytes.size() > Store::kMaxSize / 2) throw DecodeError::invalidMessageLength(bytes.size());
    // The input's size is enough for what a read keeps, but for an entry header per message
    // that retains fields: room for a few saves growing the store for the common cases.
    ownStore(bytes.size() + 64);
    Decoder in(bytes, store_);
    try {
        readFields(in, in.end());
    } catch (...) {
        stopped = static_cast<std::size_t>(in.position() - bytes.data());
        in.finish();
        store_->trim();
        throw;
    }
    stopped = bytes.size();
    in.finish();
    store_->trim();
}

void Message::writeTo(std::vector<std::uint8_t>& output) const {
    const std::size_t size = computeSize();
    const std::size_t at = output.size();
    output.resize(at + size);
    writeFields(output.data() + at);
}

void Message::writeTo(rt::bytes::ByteBuffer& output) const {
    std::vector<std::uint8_t> bytes;
    writeTo(bytes);
    output.writeBytes(bytes);
}

void Message::ownStore(std::size_t more) {
    if (store_ && store_->exclusive() && store_->dead() <= store_->size() / 2) {
        store_->reserve(more);
        return;
    }
    const std::span<std::uint32_t> slots = textSlots();
    std::size_t live = 1;
    for (const std::uint32_t slot : slots) {
        if (slot != 0) live += entrySize(slot);
    }
    if (unknown_ != 0) live += entrySize(unknown_);
    StoreRef fresh = Store::create(live + more);
    for (std::uint32_t& slot : slots) {
        if (slot != 0) slot = fresh->append(store_->text(slot));
    }
    if (unknown_ != 0) unknown_ = fresh->append(store_->text(unknown_));
    store_ = std::move(fresh);
}

void Message::assignText(std::uint32_t& slot, std::optional<std::string_view> value) {
    const std::uint32_t old = slot;
    const Store* before = store_.get();
    if (value && before != nullptr) {
        const auto* first = reinterpret_cast<const char*>(before->data());
        const std::less_equal<const void*> atOrBefore;
        if (atOrBefore(first, value->data()) && atOrBefore(value->data(), first + before->size())) {
            // One of this message's own texts: its bytes may move before they are copied.
            const std::string copy(*value);
            assignText(slot, copy);
            return;
        }
    }
    slot = 0;
    if (value) {
        try {
            ownStore(varintSize(value->size()) + value->size());
        } catch (...) {
            slot = old;
            throw;
        }
        slot = store_->append(*value);
    }
    if (old != 0 && store_.get() == before && store_->exclusive()) store_->addDead(store_->entrySize(old));
}

std::uint8_t* Message::copyEntry(std::uint32_t at, std::uint8_t* out) const {
    const std::size_t size = store_->entrySize(at);
    std::memcpy(out, store_->data() + at, size);
    return out + size;
}

std::uint8_t* Message::writeUnknown(std::uint8_t* out) const {
    if (unknown_ == 0) return out;
    const std::string_view fields = store_->text(unknown_);
    std::memcpy(out, fields.data(), fields.size());
    return out + fields.size();
}

std::size_t Message::storeSpace(const Store* counted) const {
    if (!store_ || store_.get() == counted) return 0;
    return sizeof(Store) + store_->capacity();
}

void Message::setCachedSize(std::size_t size) const {
    if (size > 0xFFFFFFFFu) throw std::length_error(std::string(className()) + " is too large to write: " + std::to_string(size) + " bytes");
    cachedSize_.store(static_cast<std::uint32_t>(size), std::memory_order_relaxed);
}

}  // namespace rt::pb
