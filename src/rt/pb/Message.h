#pragma once

#include "rt/pb/Decoder.h"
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
// A message keeps its texts and retained fields in a Store, by offset. A decoded reply and the
// messages nested in it share the store that the read filled; a copy shares it too, and a
// message that changes a text while its store is shared moves its own entries to a store of
// its own first. So a message is a plain value: copies are independent and none depends on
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

    UnknownFields unknownFields() const { return UnknownFields(unknown_ == 0 ? std::string_view() : store_->text(unknown_)); }

    // Bytes of memory this message holds, itself and what it owns (a store shared by nested
    // messages counted once): an upper bound of what it costs to keep.
    std::size_t spaceUsed() const { return spaceUsedSharing(nullptr); }

    // Codec plumbing for the generated classes: read fields up to limit; size of the encoding
    // (kept for writeFields, which writes exactly that many bytes and answers their end).
    virtual void readFields(Decoder& in, const std::uint8_t* limit) = 0;
    virtual std::size_t computeSize() const = 0;
    virtual std::uint8_t* writeFields(std::uint8_t* out) const = 0;
    virtual std::size_t spaceUsedSharing(const Store* counted) const = 0;
    std::uint32_t cachedSize() const { return cachedSize_.load(std::memory_order_relaxed); }

protected:
    Message() = default;
    Message(const Message& other) : store_(other.store_), unknown_(other.unknown_), cachedSize_(other.cachedSize()) {}
    Message(Message&& other) noexcept
        : store_(std::move(other.store_)), unknown_(std::exchange(other.unknown_, 0)), cachedSize_(other.cachedSize()) {}
    Message& operator=(const Message& other);
    Message& operator=(Message&& other) noexcept;

    // The text slots of the generated class, for moving its entries to another store.
    virtual std::span<std::uint32_t> textSlots() = 0;

    std::optional<std::string_view> textAt(std::uint32_t at) const {
        if (at == 0) return std::nullopt;
        return store_->text(at);
    }
    void assignText(std::uint32_t& slot, std::optional<std::string_view> value);
    std::size_t entrySize(std::uint32_t at) const { return store_->entrySize(at); }
    std::uint8_t* copyEntry(std::uint32_t at, std::uint8_t* out) const;
    std::size_t unknownSize() const { return unknown_ == 0 ? 0 : store_->text(unknown_).size(); }
    std::uint8_t* writeUnknown(std::uint8_t* out) const;
    std::size_t storeSpace(const Store* counted) const;
    void setCachedSize(std::size_t size) const;

    StoreRef store_;
    std::uint32_t unknown_ = 0;  // entry of the retained fields, 0 for none

private:
    void read(std::span<const std::uint8_t> bytes, std::size_t& stopped);
    // Makes store_ this message's alone, with room for `more` bytes (may move its entries).
    void ownStore(std::size_t more);

    mutable std::atomic<std::uint32_t> cachedSize_{0};
};

// The text slots of a generated class: offsets into its store, 0 for absent. A move leaves the
// source without texts, as it leaves it without a store.
template <std::size_t N>
struct TextSlots {
    std::uint32_t at[N] = {};

    TextSlots() = default;
    TextSlots(const TextSlots&) = default;
    TextSlots& operator=(const TextSlots&) = default;
    TextSlots(TextSlots&& other) noexcept : TextSlots(other) { other.reset(); }
    TextSlots& operator=(TextSlots&& other) noexcept {
        if (this != &other) {
            *this = other;
            other.reset();
        }
        return *this;
    }
    void reset() {
        for (std::uint32_t& slot : at) slot = 0;
    }
    std::uint32_t& operator[](std::size_t i) { return at[i]; }
    std::uint32_t operator[](std::size_t i) const { return at[i]; }
};

}  // namespace rt::pb
