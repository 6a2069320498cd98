/*
 * Grows one block of bytes by appending entries and answers their offsets, which survive a move of
 * the block while pointers and views into it do not. Both appends reserve first, write at size_
 * and then advance it. The limit in reserve is what lets an offset be cast to 32 bits without
 * loss.
 */
#include "rt/pb/Store.h"

#include "rt/pb/StoreRef.h"
#include "rt/pb/Varint.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace rt::pb {

void Store::Free::operator()(std::uint8_t* bytes) const { std::free(bytes); }

Store::Store(Key, std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    resize(capacity_);
    bytes_.get()[0] = 0;
}

void Store::resize(std::size_t capacity) {
    auto* bytes = static_cast<std::uint8_t*>(std::realloc(bytes_.get(), capacity + kSlack));
    if (bytes == nullptr) throw std::bad_alloc();
    // realloc has already given up the old block, so it is released without being freed again; on
    // failure bytes_ still owns it, untouched.
    static_cast<void>(bytes_.release());
    bytes_.reset(bytes);
    capacity_ = capacity;
}

StoreRef Store::create(std::size_t capacity) {
    if (capacity > kMaxSize) throw std::length_error("message store beyond 4 GiB");
    return StoreRef(std::make_unique<Store>(Key{}, capacity));
}

void Store::reserve(std::size_t more) {
    if (more <= capacity_ - size_) return;
    if (more > kMaxSize - size_) throw std::length_error("message store beyond 4 GiB");
    // Grows by at least half where the limit allows, so repeated small appends seldom move the
    // block: size and capacity 100 with 10 more give 150.
    resize(std::min(kMaxSize, std::max(size_ + more, capacity_ + capacity_ / 2)));
}

void Store::trim() {
    if (capacity_ - size_ > 64) resize(size_);
}

std::string_view Store::text(std::uint32_t at) const {
    std::size_t prefix = 0;
    const std::size_t length = entryLength(bytes_.get() + at, prefix);
    return {reinterpret_cast<const char*>(bytes_.get() + at + prefix), length};
}

std::size_t Store::entrySize(std::uint32_t at) const {
    std::size_t prefix = 0;
    const std::size_t length = entryLength(bytes_.get() + at, prefix);
    return prefix + length;
}

// The payload must lie outside this store, as reserve may move the block before the copy. In a new
// store "abc" becomes 03 61 62 63 at offset 1, and size_ ends at 5.
std::uint32_t Store::append(std::string_view payload) {
    reserve(varintSize(payload.size()) + payload.size());
    const auto at = static_cast<std::uint32_t>(size_);
    std::uint8_t* out = putVarint(bytes_.get() + size_, payload.size());
    if (!payload.empty()) std::memcpy(out, payload.data(), payload.size());
    size_ = static_cast<std::size_t>(out - bytes_.get()) + payload.size();
    return at;
}

std::uint32_t Store::appendRaw(std::span<const std::uint8_t> bytes) {
    reserve(bytes.size());
    const auto at = static_cast<std::uint32_t>(size_);
    std::memcpy(bytes_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    return at;
}

}  // namespace rt::pb
