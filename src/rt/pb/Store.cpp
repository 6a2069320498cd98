#include "rt/pb/Store.h"

#include "rt/pb/StoreRef.h"
#include "rt/pb/Varint.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace rt::pb {

namespace {

// Entries are written by this class only, in the shortest form, at most five bytes long.
std::uint32_t lengthAt(const std::uint8_t* p, std::size_t& prefix) {
    std::uint32_t value = 0;
    for (std::size_t i = 0;; ++i) {
        value |= std::uint32_t{p[i] & 0x7Fu} << (7 * i);
        if (p[i] < 0x80) {
            prefix = i + 1;
            return value;
        }
    }
}

}  // namespace

Store::Store(Key, std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)), bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity_)) {
    bytes_[0] = 0;
}

StoreRef Store::create(std::size_t capacity) {
    if (capacity > kMaxSize) throw std::length_error("message store beyond 4 GiB");
    return StoreRef(std::make_unique<Store>(Key{}, capacity));
}

void Store::reserve(std::size_t more) {
    if (more <= capacity_ - size_) return;
    if (more > kMaxSize - size_) throw std::length_error("message store beyond 4 GiB");
    const std::size_t wanted = std::min(kMaxSize, std::max(size_ + more, capacity_ + capacity_ / 2));
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = wanted;
}

void Store::trim() {
    if (capacity_ - size_ <= size_ + 4096) return;
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
    std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = size_;
}

std::string_view Store::text(std::uint32_t at) const {
    std::size_t prefix = 0;
    const std::uint32_t length = lengthAt(bytes_.get() + at, prefix);
    return {reinterpret_cast<const char*>(bytes_.get() + at + prefix), length};
}

std::size_t Store::entrySize(std::uint32_t at) const {
    std::size_t prefix = 0;
    const std::uint32_t length = lengthAt(bytes_.get() + at, prefix);
    return prefix + length;
}

std::uint32_t Store::append(std::string_view payload) {
    reserve(varintSize(payload.size()) + payload.size());
    const auto at = static_cast<std::uint32_t>(size_);
    std::uint8_t* out = putVarint(bytes_.get() + size_, payload.size());
    if (!payload.empty()) std::memcpy(out, payload.data(), payload.size());
    size_ = static_cast<std::size_t>(out - bytes_.get()) + payload.size();
    return at;
}

}  // namespace rt::pb
