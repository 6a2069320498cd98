/*
 * Reads, edits and writes a message whose present integers and text offsets sit in one packed
 * record, inside a store that other messages may share. An edit makes the store exclusive with
 * ownStore, spreads the record into slots with unpack, counts what falls out of use with
 * dropRecord, and has pack append a new record and point record_ at it. Old bytes stay behind as
 * dead ones, and their count decides when ownStore rebuilds the store. A decode takes ownership
 * the same way, then leaves the fields to readFields.
 */
#include "rt/pb/Message.h"

#include "rt/bytes/ByteBuffer.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/Varint.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace rt::pb {

namespace {

constexpr std::size_t kLargestRecord = Slots::kLargestRecord;

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

}  // namespace

Message& Message::operator=(const Message& other) {
    store_ = other.store_;
    record_ = other.record_;
    cachedSize_.store(other.cachedSize(), std::memory_order_relaxed);
    return *this;
}

Message& Message::operator=(Message&& other) noexcept {
    if (this != &other) {
        store_ = std::move(other.store_);
        // The source's record offset goes to 0 along with its store, so it then reads as having no
        // fields instead of following an offset into a store it gave up.
        record_ = std::exchange(other.record_, 0);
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
    // A position past the end gives an empty span, where subspan with a start beyond the view
    // would be undefined. Nothing is read then, and the position stays where it was.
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
    stopped = 0;
    if (bytes.empty()) return;
    // Offsets into a store are 32 bits, and a read may keep up to about twice its input.
    if (bytes.size() > Store::kMaxSize / 3) throw DecodeError::invalidMessageLength(bytes.size());
    if (holds(bytes.data())) {
        // Bytes of this message's own store, which may move before they are read.
        const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        read(copy, stopped);
        return;
    }
    // Texts take about what they took on the wire, records a little more than the values.
    ownStore(bytes.size() + bytes.size() / 4 + 64);
    // Taken after ownStore, which can rebuild the store and give the record and its texts new
    // offsets; older ones would make untouched texts look replaced.
    const std::uint32_t beforeRecord = record_;
    const Slots before = unpack();
    Decoder in(bytes, store_);
    try {
        readFields(in, in.end());
    } catch (...) {
        stopped = static_cast<std::size_t>(in.position() - bytes.data());
        in.finish();
        countReplaced(beforeRecord, before);
        store_->trim();
        throw;
    }
    stopped = bytes.size();
    in.finish();
    countReplaced(beforeRecord, before);
    store_->trim();
}

// A read that merges into fields already held writes a new record, and texts it sets again are
// new entries: what they replaced is dead, so that repeated merges rebuild the store in time.
// Replaced retained fields are counted where they are joined.
void Message::countReplaced(std::uint32_t beforeRecord, const Slots& before) {
    if (beforeRecord == 0 || record_ == beforeRecord) return;
    const Slots after = unpack();
    std::size_t dead = Slots::recordSize(before.mask);
    // Each pass takes the lowest set bit and clears it: 0b1010 gives slot 1, then slot 3. A text
    // with the same offset in both records was carried over and is still live.
    for (std::uint32_t m = before.mask & after.mask & textSlots(); m != 0; m &= m - 1) {
        const auto slot = static_cast<unsigned>(std::countr_zero(m));
        if (before.value[slot] != after.value[slot]) dead += store_->entrySize(before.value[slot]);
    }
    store_->addDead(dead);
}

void Message::writeTo(std::vector<std::uint8_t>& output) const {
    const std::size_t size = computeSize();
    const std::size_t at = output.size();
    // writeFields may write scratch bytes past its end.
    output.resize(at + size + Store::kSlack);
    writeFields(output.data() + at);
    output.resize(at + size);
}

void Message::writeTo(rt::bytes::ByteBuffer& output) const {
    std::vector<std::uint8_t> bytes;
    writeTo(bytes);
    output.writeBytes(bytes);
}

UnknownFields Message::unknownFields() const {
    if (!has(Slots::kUnknown)) return {};
    return UnknownFields(store_->text(slotValue(Slots::kUnknown)));
}

std::uint32_t Message::recordMask() const { return record_ == 0 ? 0 : load32(store_->data() + record_); }

// The slot must be present. Values are packed without gaps, so the number of present slots below
// it is its index: with mask 0b101001 and slot 5, two lower bits are set and the value lies 4 + 4
// * 2 = 12 bytes into the record.
std::uint32_t Message::slotValue(unsigned slot) const {
    const std::uint8_t* record = store_->data() + record_;
    const std::uint32_t before = load32(record) & ((std::uint32_t{1} << slot) - 1);
    return load32(record + 4 + 4 * static_cast<std::size_t>(std::popcount(before)));
}

void Message::pack(const Slots& slots) {
    if (slots.mask == 0) {
        record_ = 0;
        return;
    }
    std::uint8_t record[kLargestRecord];
    const std::uint8_t* end = slots.writeRecord(record);
    record_ = store_->appendRaw({record, static_cast<std::size_t>(end - record)});
}

// The store is kept only while it is unshared and at most half dead: at size 1000, 500 dead bytes
// pass and 501 cause a rebuild. A rebuild copies this message's live entries, so text offsets
// taken before the call are stale; callers unpack afterwards.
void Message::ownStore(std::size_t more) {
    if (store_ && store_->exclusive() && store_->dead() <= store_->size() / 2) {
        store_->reserve(more);
        return;
    }
    Slots slots = unpack();
    const std::uint32_t entries = slots.mask & (textSlots() | Slots::kUnknownBit);
    std::size_t live = 1 + Slots::recordSize(slots.mask);
    for (std::uint32_t m = entries; m != 0; m &= m - 1) live += store_->entrySize(slots.value[std::countr_zero(m)]);
    // Messages built field by field start with room for a few fields.
    StoreRef fresh = Store::create(std::max<std::size_t>(live + more, 64));
    for (std::uint32_t m = entries; m != 0; m &= m - 1) {
        std::uint32_t& at = slots.value[std::countr_zero(m)];
        at = fresh->append(store_->text(at));
    }
    store_ = std::move(fresh);
    pack(slots);
}

void Message::dropRecord(const Slots& slots, unsigned slot) {
    std::size_t dead = Slots::recordSize(slots.mask);
    if (slots.has(slot) && ((textSlots() >> slot) & 1u) != 0) dead += store_->entrySize(slots.value[slot]);
    store_->addDead(dead);
}

void Message::setInt(unsigned slot, std::int32_t value) {
    ownStore(kLargestRecord);
    Slots slots = unpack();
    dropRecord(slots, slot);
    slots.set(slot, static_cast<std::uint32_t>(value));
    pack(slots);
}

// An empty text is stored as an entry of length zero and stays present, while no value at all
// removes the slot.
void Message::setText(unsigned slot, std::optional<std::string_view> value) {
    if (!value) {
        clearSlot(slot);
        return;
    }
    if (holds(value->data())) {
        // One of this message's own texts: its bytes may move before they are copied.
        const std::string copy(*value);
        setText(slot, copy);
        return;
    }
    ownStore(varintSize(value->size()) + value->size() + kLargestRecord);
    Slots slots = unpack();
    dropRecord(slots, slot);
    slots.set(slot, store_->append(*value));
    pack(slots);
}

// std::less_equal orders unrelated pointers, which a plain <= need not do. The end counts as
// inside; at worst that costs one needless copy.
bool Message::holds(const void* bytes) const {
    if (!store_) return false;
    const std::less_equal<const void*> atOrBefore;
    return atOrBefore(store_->data(), bytes) && atOrBefore(bytes, store_->data() + store_->size());
}

// Clearing an absent slot returns before ownStore, so a shared store stays shared. Clearing the
// last one makes the mask 0, and pack then writes no record.
void Message::clearSlot(unsigned slot) {
    if (!has(slot)) return;
    ownStore(kLargestRecord);
    Slots slots = unpack();
    dropRecord(slots, slot);
    slots.mask &= ~(std::uint32_t{1} << slot);
    pack(slots);
}

std::size_t Message::storeSpace(CountedStores& counted) const {
    if (!store_ || std::find(counted.begin(), counted.end(), store_.get()) != counted.end()) return 0;
    counted.push_back(store_.get());
    return sizeof(Store) + store_->capacity() + Store::kSlack;
}

void Message::tooLarge(std::size_t size) const {
    throw std::length_error(std::string(className()) + " is too large to write: " + std::to_string(size) + " bytes");
}

}  // namespace rt::pb
