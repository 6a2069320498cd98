#pragma once

#include "rt/pb/Reader.h"
#include "rt/pb/UnknownFields.h"
#include "rt/pb/Writer.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt::bytes {
class ByteBuffer;
}

namespace rt::pb {

struct MessageSchema;

// The base of every generated message: reading, writing and the fields it does not define.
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

    const UnknownFields& unknownFields() const { return unknown_; }

    // Codec plumbing for the generated classes: read fields up to limit, write all fields.
    virtual void readFields(Reader& in, const std::uint8_t* limit) = 0;
    virtual void writeFields(Writer& out) const = 0;

protected:
    Message() = default;
    Message(const Message&) = default;
    Message(Message&&) = default;
    Message& operator=(const Message&) = default;
    Message& operator=(Message&&) = default;

    UnknownFields unknown_;
};

}  // namespace rt::pb
