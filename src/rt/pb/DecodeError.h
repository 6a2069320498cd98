#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt::pb {

// A message that could not be read from its bytes; what() is the text the launcher reports.
class DecodeError : public std::runtime_error {
public:
    enum class Kind { SetTwice, InvalidWireType, InvalidMessageLength, InvalidNestedMessage, InvalidPackedData, EndOfData, InvalidVarint };

    DecodeError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}

    static DecodeError setTwice(std::string_view message, std::string_view accessor);
    static DecodeError invalidWireType(std::uint32_t wireType);
    static DecodeError invalidMessageLength(std::uint64_t length);
    static DecodeError invalidNestedMessage();
    static DecodeError invalidPackedData();
    static DecodeError endOfData();
    static DecodeError invalidVarint();

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace rt::pb
