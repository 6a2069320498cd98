#pragma once

#include "rt/bytes/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt::native {

// A value crossing the native boundary: none, Boolean, 32-bit integer, real, text, byte buffer
// (shared, so the native side fills the caller's buffer) or an array of values.
class NativeValue {
public:
    using Buffer = std::shared_ptr<bytes::ByteBuffer>;
    using Array = std::vector<NativeValue>;

    NativeValue() = default;
    NativeValue(std::nullptr_t) {}
    NativeValue(bool value) : value_(value) {}
    NativeValue(std::int32_t value) : value_(value) {}
    NativeValue(double value) : value_(value) {}
    NativeValue(std::string value) : value_(std::move(value)) {}
    NativeValue(std::string_view value) : value_(std::string(value)) {}
    NativeValue(const char* value) : value_(std::string(value)) {}
    NativeValue(Buffer value) : value_(std::move(value)) {}
    NativeValue(Array value) : value_(std::move(value)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<std::int32_t>(value_); }
    bool isReal() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isBuffer() const { return std::holds_alternative<Buffer>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    // Each answers the value when it is of that kind, else none.
    std::optional<bool> asBool() const;
    std::optional<std::int32_t> asInt() const;
    std::optional<double> asNumber() const;  // an integer or a real
    std::optional<std::string> asText() const;
    Buffer asBuffer() const;
    const Array* asArray() const { return std::get_if<Array>(&value_); }

    // A short description for traces and test failures: none, true, 7, 2.5, "text", <buffer 3>, [..].
    std::string describe() const;

    friend bool operator==(const NativeValue& a, const NativeValue& b);

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string, Buffer, Array> value_;
};

}  // namespace rt::native
