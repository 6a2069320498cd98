#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace rt::pb {

class StoreRef;

// The bytes behind a message's texts and retained fields, shared by a decoded reply and every
// message nested in it. Each entry is kept in wire form (a varint length, then the bytes) and
// named by its offset, so the block may grow without moving anyone's entries; offset 0 is
// never an entry and stands for "absent". Entries are never changed once written: a message
// that changes a text while others share its store moves to a store of its own first.
class Store {
public:
    // Offsets are 32 bits: a store never holds more.
    static constexpr std::size_t kMaxSize = 0xFFFFFFFFu - 64;
    // Bytes that may be read (and, past size(), written) beyond the end of any entry, so that
    // short texts are copied by one fixed-size copy.
    static constexpr std::size_t kSlack = 32;

    static StoreRef create(std::size_t capacity);

    struct Key {
        explicit Key() = default;
    };
    Store(Key, std::size_t capacity);

    const std::uint8_t* data() const { return bytes_.get(); }
    std::uint8_t* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    void setSize(std::size_t size) { size_ = size; }
    // Room for at least `more` bytes past size(); throws std::length_error past kMaxSize.
    void reserve(std::size_t more);
    // Gives back what is not used (after a read, which reserves for its whole input).
    void trim();
    bool exclusive() const { return refs_.load(std::memory_order_acquire) == 1; }

    // The payload length of the entry at p, and the bytes of the length in front of it.
    // Entries are written here only, in the shortest form, so at most five bytes long.
    static std::size_t entryLength(const std::uint8_t* p, std::size_t& prefix) {
        if (p[0] < 0x80) {
            prefix = 1;
            return p[0];
        }
        std::size_t length = 0;
        prefix = 0;
        do {
            length |= std::size_t{p[prefix] & 0x7Fu} << (7 * prefix);
        } while (p[prefix++] >= 0x80);
        return length;
    }

    // The payload of the entry at `at`, and the entry's whole wire form.
    std::string_view text(std::uint32_t at) const;
    std::size_t entrySize(std::uint32_t at) const;
    // Writes an entry for payload; answers its offset.
    std::uint32_t append(std::string_view payload);
    // Writes the bytes as they are (a record); answers their offset.
    std::uint32_t appendRaw(std::span<const std::uint8_t> bytes);

    // Bytes of entries that no message names any more; a store past half dead is rebuilt.
    std::size_t dead() const { return dead_; }
    void addDead(std::size_t bytes) { dead_ += bytes; }

private:
    friend class StoreRef;

    void resize(std::size_t capacity);

    std::atomic<std::uint32_t> refs_{0};
    std::size_t size_ = 1;  // byte 0 is no entry
    std::size_t capacity_ = 0;
    std::size_t dead_ = 0;
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };
    // malloc'd, so that growing may extend in place and trimming never copies.
    std::unique_ptr<std::uint8_t, Free> bytes_;
};

}  // namespace rt::pb
