#include "rt/pb/Decoder.h"

namespace rt::pb {

Decoder::Decoder(std::span<const std::uint8_t> bytes, const StoreRef& store)
    : Reader(bytes),
      store_(store),
      base_(store_->data()),
      out_(base_ + store_->size()),
      limit_(base_ + store_->capacity()) {}

Decoder::~Decoder() { sync(); }

void Decoder::finish() {
    sync();
    base_ = out_ = limit_ = nullptr;
}

void Decoder::reload() {
    base_ = store_->data();
    out_ = base_ + store_->size();
    limit_ = base_ + store_->capacity();
}

void Decoder::grow(std::size_t more) {
    sync();
    store_->reserve(more);
    reload();
}

void Decoder::keepUnknown(Slots& slots, std::size_t mark) {
    sync();
    if (slots.has(Slots::kUnknown)) {
        // Fields kept by an earlier read come first.
        const std::uint32_t before = slots.value[Slots::kUnknown];
        pending_.insert(mark, store_->text(before));
        store_->addDead(store_->entrySize(before));
    }
    slots.set(Slots::kUnknown, store_->append(std::string_view(pending_).substr(mark)));
    pending_.resize(mark);
    reload();
}

}  // namespace rt::pb
