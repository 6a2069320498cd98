#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace rt::pb {

// A field that a message does not define, kept so that writing the message gives it back.
// value is the raw payload: the varint's own bytes, the fixed bytes, or a block's contents.
struct UnknownField {
    std::uint64_t tag = 0;
    std::string_view value;

    friend bool operator==(const UnknownField&, const UnknownField&) = default;
};

// The retained fields of one message, in the order they were read, seen through the bytes
// that hold them: each field as it is written back (tag, then value in its wire form, every
// varint in its shortest form). A view: valid while the message (or string) it reads is.
class UnknownFields {
public:
    class Iterator {
    public:
        // Each field is read into the iterator, so it is handed out by value: a reference
        // would die with the iterator's next step.
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = UnknownField;
        using difference_type = std::ptrdiff_t;
        using pointer = const UnknownField*;
        using reference = UnknownField;

        Iterator() = default;
        Iterator(const char* at, const char* end) : at_(at), end_(end) { load(); }

        reference operator*() const { return field_; }
        pointer operator->() const { return &field_; }
        Iterator& operator++() {
            at_ = next_;
            load();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        void load();

        const char* at_ = nullptr;
        const char* end_ = nullptr;
        const char* next_ = nullptr;
        UnknownField field_;
    };

    UnknownFields() = default;
    // bytes must come from Reader::retain (or a message's own retained fields).
    explicit UnknownFields(std::string_view bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }
    std::size_t size() const;
    Iterator begin() const { return {bytes_.data(), bytes_.data() + bytes_.size()}; }
    Iterator end() const { return {bytes_.data() + bytes_.size(), bytes_.data() + bytes_.size()}; }
    // Exactly what writing them back produces.
    std::string_view bytes() const { return bytes_; }

    friend bool operator==(const UnknownFields& a, const UnknownFields& b) { return a.bytes_ == b.bytes_; }

private:
    std::string_view bytes_;
};

}  // namespace rt::pb
