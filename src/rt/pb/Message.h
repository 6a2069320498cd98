#pragma once

#include "rt/pb/Decoder.h"
#include "rt/pb/RecordCursor.h"
#include "rt/pb/Slots.h"
#include "rt/pb/StoreRef.h"
#include "rt/pb/UnknownFields.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::bytes {
class ByteBuffer;
}

namespace rt::pb {

struct MessageSchema;

// The base of every generated message: reading, writing and the fields it does not define.
//
// A message keeps its singular integers and texts, and its retained fields, in a Store: one
// record per message (see Slots) and the texts in wire form, named by offsets. A decoded
// reply and the messages nested in it share the store that the read filled; a copy shares it
// too, and a message that changes while its store is shared moves its own entries to a store
// of its own first. So a message is a plain value: copies are independent and none depends on
// the input it was read from. A text read from a message stays valid until that message is
// changed, read into again or destroyed.
class Message {
public:
    virtual ~Message() = default;

    virtual std::string_view className() const = 0;
    virtual const MessageSchema& schema() const = 0;

    // Reads from the buffer's position to its end; the position ends where reading stopped.
    // Throws DecodeError; what was read before the error stays in the message.
    void mergeFrom(rt::bytes::ByteBuffer& input);
    void mergeFrom(std::span<const std::uint8_t> bytes);
    // Writes at the buffer's position (overwriting, then growing) and moves the position past it.
    void writeTo(rt::bytes::ByteBuffer& output) const;
    // Appends to the vector.
    void writeTo(std::vector<std::uint8_t>& output) const;

    UnknownFields unknownFields() const;

    // Bytes of memory this message holds, itself and what it owns (a store shared by nested
    // messages counted once): an upper bound of what it costs to keep.
    std::size_t spaceUsed() const {
        CountedStores counted;
        return spaceUsedSharing(counted);
    }

    // Codec plumbing for the generated classes: read fields up to limit; size of the encoding
    // (kept for writeFields, which writes that many bytes and answers their end, and needs
    // Store::kSlack bytes of room past them for scratch).
    virtual void readFields(Decoder& in, const std::uint8_t* limit) = 0;
    virtual std::size_t computeSize() const = 0;
    virtual std::uint8_t* writeFields(std::uint8_t* out) const = 0;
    // The stores already counted: a reply's messages share one, or a few once some changed.
    using CountedStores = std::vector<const Store*>;
    virtual std::size_t spaceUsedSharing(CountedStores& counted) const = 0;
    std::uint32_t cachedSize() const { return cachedSize_.load(std::memory_order_relaxed); }

protected:
    Message() = default;
    Message(const Message& other) : store_(other.store_), record_(other.record_), cachedSize_(other.cachedSize()) {}
    Message(Message&& other) noexcept
        : store_(std::move(other.store_)), record_(std::exchange(other.record_, 0)), cachedSize_(other.cachedSize()) {}
    Message& operator=(const Message& other);
    Message& operator=(Message&& other) noexcept;

    // Which slots of the generated class hold texts.
    virtual std::uint32_t textSlots() const = 0;

    bool has(unsigned slot) const { return ((recordMask() >> slot) & 1u) != 0; }
    std::int32_t intAt(unsigned slot, std::int32_t absent) const {
        return has(slot) ? static_cast<std::int32_t>(slotValue(slot)) : absent;
    }
    std::optional<std::string_view> textAt(unsigned slot) const {
        if (!has(slot)) return std::nullopt;
        return store_->text(slotValue(slot));
    }
    void setInt(unsigned slot, std::int32_t value);
    void setText(unsigned slot, std::optional<std::string_view> value);
    void clearSlot(unsigned slot);

    // What an earlier read or assignment left, for a read to go on from.
    Slots unpack() const {
        Slots slots;
        if (record_ != 0) slots.readRecord(store_->data() + record_);
        return slots;
    }
    RecordCursor cursor() const { return store_ ? RecordCursor(store_->data(), record_) : RecordCursor(); }
    // This message's store, unless counted already; it is then counted.
    std::size_t storeSpace(CountedStores& counted) const;
    void setCachedSize(std::size_t size) const {
        if (size > 0xFFFFFFFFu) tooLarge(size);
        cachedSize_.store(static_cast<std::uint32_t>(size), std::memory_order_relaxed);
    }

    StoreRef store_;
    std::uint32_t record_ = 0;  // offset of the record in store_, 0 while nothing is present

private:
    void read(std::span<const std::uint8_t> bytes, std::size_t& stopped);
    void countReplaced(std::uint32_t beforeRecord, const Slots& before);
    std::uint32_t recordMask() const;
    [[noreturn]] void tooLarge(std::size_t size) const;
    std::uint32_t slotValue(unsigned slot) const;
    // Whether the bytes lie in store_, and so may move when it changes.
    bool holds(const void* bytes) const;
    // Makes store_ this message's alone, with room for `more` bytes (may move its entries).
    void ownStore(std::size_t more);
    // Writes the record for `slots` into store_, which has room for it.
    void pack(const Slots& slots);
    // Marks the record, and the text of `slot` if it is one, as no longer used.
    void dropRecord(const Slots& slots, unsigned slot);

    mutable std::atomic<std::uint32_t> cachedSize_{0};
};

}  // namespace rt::pb
