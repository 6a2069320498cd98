#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt::pb {

// A field that a message does not define, kept so that writing the message gives it back.
// value holds the raw payload: the varint's own bytes, the fixed bytes, or a block's contents.
struct UnknownField {
    std::uint64_t tag = 0;
    std::string value;

    friend bool operator==(const UnknownField&, const UnknownField&) = default;
};

// The retained fields of one message, in the order they were read.
class UnknownFields {
public:
    void add(std::uint64_t tag, std::string value) { fields_.push_back({tag, std::move(value)}); }
    void clear() { fields_.clear(); }
    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }
    const UnknownField& operator[](std::size_t i) const { return fields_[i]; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    friend bool operator==(const UnknownFields&, const UnknownFields&) = default;

private:
    std::vector<UnknownField> fields_;
};

}  // namespace rt::pb
