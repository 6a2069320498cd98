#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::bytes {

enum class Endian { Big, Little };

// A growable byte array with a read/write position, as native calls fill and scripts read.
// Reads past the end throw std::out_of_range and leave the position where it was.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}

    std::size_t length() const { return data_.size(); }
    void setLength(std::size_t length);
    std::size_t position() const { return position_; }
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t bytesAvailable() const { return position_ < data_.size() ? data_.size() - position_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }
    void clear();

    const std::vector<std::uint8_t>& data() const { return data_; }
    std::span<const std::uint8_t> view() const { return data_; }

    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeUTFBytes(std::string_view text);
    void writeByte(std::uint8_t value) { writeBytes({&value, 1}); }
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);

    std::vector<std::uint8_t> readBytes(std::size_t count);
    std::string readUTFBytes(std::size_t count);
    std::uint8_t readUnsignedByte();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();

    friend bool operator==(const ByteBuffer& a, const ByteBuffer& b) { return a.data_ == b.data_; }

private:
    void writeOrdered(std::uint64_t value, std::size_t size);
    std::uint64_t readOrdered(std::size_t size);
    void need(std::size_t count) const;

    std::vector<std::uint8_t> data_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::Big;
};

}  // namespace rt::bytes
