#include "rt/pb/DecodeError.h"

namespace rt::pb {

DecodeError DecodeError::setTwice(std::string_view message, std::string_view accessor) {
    std::string text = "Bad data format: ";
    text.append(message).append(".").append(accessor).append(" cannot be set twice.");
    return {Kind::SetTwice, text};
}

DecodeError DecodeError::invalidWireType(std::uint32_t wireType) {
    return {Kind::InvalidWireType, "Invalid wire type: " + std::to_string(wireType)};
}

DecodeError DecodeError::invalidMessageLength(std::uint64_t length) {
    return {Kind::InvalidMessageLength, "Invalid message length: " + std::to_string(length)};
}

DecodeError DecodeError::invalidNestedMessage() { return {Kind::InvalidNestedMessage, "Invalid nested message"}; }

DecodeError DecodeError::invalidPackedData() { return {Kind::InvalidPackedData, "Invalid packed repeated data"}; }

// Same words as the byte buffer's, so a cut-short reply reads alike wherever it is noticed.
DecodeError DecodeError::endOfData() { return {Kind::EndOfData, "End of file was encountered."}; }

DecodeError DecodeError::invalidVarint() { return {Kind::InvalidVarint, "Invalid varint: longer than 10 bytes"}; }

}  // namespace rt::pb
