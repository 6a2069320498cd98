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

void Decoder::keepUnknown(std::size_t mark, std::uint32_t& slot) {
    if (pending_.size() == mark) return;
    if (slot != 0) {
        // Fields kept by an earlier read come first.
        sync();
        pending_.insert(mark, store_->text(slot));
        store_->addDead(store_->entrySize(slot));
    }
    const std::string_view fields = std::string_view(pending_).substr(mark);
    sync();
    slot = store_->append(fields);
    reload();
    pending_.resize(mark);
}

}  // namespace rt::pb
