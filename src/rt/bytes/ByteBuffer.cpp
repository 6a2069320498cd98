#include "rt/bytes/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace rt::bytes {

void ByteBuffer::setLength(std::size_t length) {
    data_.resize(length);
    if (position_ > length) position_ = length;
}

void ByteBuffer::clear() {
    data_.clear();
    position_ = 0;
}

void ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    if (position_ > data_.size()) data_.resize(position_);
    const std::size_t overlap = std::min(bytes.size(), data_.size() - position_);
    std::copy_n(bytes.begin(), overlap, data_.begin() + static_cast<std::ptrdiff_t>(position_));
    data_.insert(data_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(overlap), bytes.end());
    position_ += bytes.size();
}

void ByteBuffer::writeUTFBytes(std::string_view text) {
    writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteBuffer::writeOrdered(std::uint64_t value, std::size_t size) {
    std::uint8_t out[8];
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t shift = endian_ == Endian::Big ? (size - 1 - i) * 8 : i * 8;
        out[i] = static_cast<std::uint8_t>(value >> shift);
    }
    writeBytes({out, size});
}

void ByteBuffer::writeInt(std::int32_t value) { writeOrdered(static_cast<std::uint32_t>(value), 4); }
void ByteBuffer::writeUnsignedInt(std::uint32_t value) { writeOrdered(value, 4); }
void ByteBuffer::writeFloat(float value) { writeOrdered(std::bit_cast<std::uint32_t>(value), 4); }
void ByteBuffer::writeDouble(double value) { writeOrdered(std::bit_cast<std::uint64_t>(value), 8); }

void ByteBuffer::need(std::size_t count) const {
    if (bytesAvailable() < count) {
        throw std::out_of_range("End of file was encountered.");
    }
}

std::vector<std::uint8_t> ByteBuffer::readBytes(std::size_t count) {
    need(count);
    const auto first = data_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::vector<std::uint8_t> out(first, first + static_cast<std::ptrdiff_t>(count));
    position_ += count;
    return out;
}

std::string ByteBuffer::readUTFBytes(std::size_t count) {
    const auto bytes = readBytes(count);
    return {bytes.begin(), bytes.end()};
}

std::uint64_t ByteBuffer::readOrdered(std::size_t size) {
    need(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t shift = endian_ == Endian::Big ? (size - 1 - i) * 8 : i * 8;
        value |= static_cast<std::uint64_t>(data_[position_ + i]) << shift;
    }
    position_ += size;
    return value;
}

std::uint8_t ByteBuffer::readUnsignedByte() { return static_cast<std::uint8_t>(readOrdered(1)); }
std::int32_t ByteBuffer::readInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(readOrdered(4))); }
std::uint32_t ByteBuffer::readUnsignedInt() { return static_cast<std::uint32_t>(readOrdered(4)); }
float ByteBuffer::readFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(readOrdered(4))); }
double ByteBuffer::readDouble() { return std::bit_cast<double>(readOrdered(8)); }

}  // namespace rt::bytes
