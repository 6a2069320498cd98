/*
 * Reads, prints and compares the variant behind a native value. The readers answer empty on a kind
 * mismatch instead of throwing, and nothing is converted except an integer read as a number.
 * Printing and comparing recurse through arrays.
 */
#include "rt/native/NativeValue.h"

#include <sstream>

namespace rt::native {

std::optional<bool> NativeValue::asBool() const {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    return std::nullopt;
}

std::optional<std::int32_t> NativeValue::asInt() const {
    if (auto* v = std::get_if<std::int32_t>(&value_)) return *v;
    return std::nullopt;
}

std::optional<double> NativeValue::asNumber() const {
    if (auto* v = std::get_if<std::int32_t>(&value_)) return *v;
    if (auto* v = std::get_if<double>(&value_)) return *v;
    return std::nullopt;
}

std::optional<std::string> NativeValue::asText() const {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    return std::nullopt;
}

// Null means either another kind or a buffer value that holds null; isBuffer() tells them apart.
NativeValue::Buffer NativeValue::asBuffer() const {
    if (auto* v = std::get_if<Buffer>(&value_)) return *v;
    return nullptr;
}

std::string NativeValue::describe() const {
    struct Describe {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            std::ostringstream out;
            // Default stream formatting keeps six significant digits: 3.14159265 prints as
            // 3.14159, and 2.0 prints as 2, just like the integer.
            out << v;
            return out.str();
        }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
        std::string operator()(const Buffer& v) const {
            return v ? "<buffer " + std::to_string(v->length()) + ">" : "<null buffer>";
        }
        std::string operator()(const Array& v) const {
            std::string out = "[";
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].describe();
            return out + "]";
        }
    };
    return std::visit(Describe{}, value_);
}

bool operator==(const NativeValue& a, const NativeValue& b) {
    // Kinds must match first, so integer 1 and real 1.0 differ although asNumber() answers the
    // same for both.
    if (a.value_.index() != b.value_.index()) return false;
    if (a.isBuffer()) {
        const auto& x = std::get<NativeValue::Buffer>(a.value_);
        const auto& y = std::get<NativeValue::Buffer>(b.value_);
        // Two buffers are equal when they are the same object, both null, or equal in content.
        return x == y || (x && y && *x == *y);
    }
    // Array items come back through this operator, so buffers inside arrays are compared by
    // content too.
    return a.value_ == b.value_;
}

}  // namespace rt::native
