#pragma once

#include "rt/pb/Reader.h"
#include "rt/pb/Slots.h"
#include "rt/pb/Store.h"
#include "rt/pb/StoreRef.h"
#include "rt/pb/Varint.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace rt::pb {

// A Reader that keeps what a message holds on to (texts, retained fields) in one Store, the
// store of the message being read, which every message nested in it then shares.
class Decoder : public Reader {
public:
    Decoder(std::span<const std::uint8_t> bytes, const StoreRef& store);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Makes `mine` the store being filled (a nested message joins its parent's store).
    void join(StoreRef& mine) const {
        if (mine.get() != store_.get()) mine = store_;
    }

    // A length-prefixed text, copied into the store in its shortest form: answers its offset.
    std::uint32_t readStoredText() {
        if (end_ - pos_ > kShortText && pos_[0] <= kShortText && limit_ - out_ > kShortText) {
            // Most texts are short: a fixed-size copy of the length and more beats a call.
            const std::size_t length = pos_[0];
            std::memcpy(out_, pos_, kShortText + 1);
            const auto at = static_cast<std::uint32_t>(out_ - base_);
            out_ += 1 + length;
            pos_ += 1 + length;
            return at;
        }
        const std::size_t length = checkedLength(readVarint());
        const std::size_t prefix = varintSize(length);
        if (static_cast<std::size_t>(limit_ - out_) < prefix + length) grow(prefix + length);
        const auto at = static_cast<std::uint32_t>(out_ - base_);
        out_ = putVarint(out_, length);
        std::memcpy(out_, pos_, length);
        out_ += length;
        pos_ += length;
        return at;
    }

    // Retained fields of the message being read gather here until it ends; nested messages
    // gather theirs after it, so each message's fields end up in one piece.
    std::size_t unknownMark() const { return pending_.size(); }
    void retain(std::uint64_t tag) { Reader::retain(tag, pending_); }
    // Ends the read of a message: stores the fields gathered since mark behind those it kept
    // before, then the record of its slots (record stays 0 when nothing is present).
    void keep(Slots& slots, std::size_t mark, std::uint32_t& record) {
        if (pending_.size() != mark) keepUnknown(slots, mark);
        if (slots.mask == 0) {
            record = 0;
            return;
        }
        if (static_cast<std::size_t>(limit_ - out_) < Slots::kLargestRecord) grow(Slots::kLargestRecord);
        record = static_cast<std::uint32_t>(out_ - base_);
        out_ = slots.writeRecord(out_);
    }

    // Hands the store its size; nothing is written after.
    void finish();

private:
    static constexpr std::ptrdiff_t kShortText = Store::kSlack;

    void keepUnknown(Slots& slots, std::size_t mark);
    void grow(std::size_t more);
    void sync() {
        if (base_ != nullptr) store_->setSize(static_cast<std::size_t>(out_ - base_));
    }
    void reload();

    StoreRef store_;
    std::uint8_t* base_;
    std::uint8_t* out_;
    std::uint8_t* limit_;
    std::string pending_;
};

}  // namespace rt::pb
