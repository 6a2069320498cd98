#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rt::pb {

struct MessageSchema;

enum class FieldKind { Integer, Text, Message };

// One defined field, as tools that work on any message (JSON, dumps) need to know it.
struct FieldSchema {
    std::uint32_t number;
    std::string_view wireName;
    std::string_view accessor;
    FieldKind kind;
    bool repeated;
    const MessageSchema* messageType;  // for FieldKind::Message
};

struct MessageSchema {
    std::string_view name;
    std::span<const FieldSchema> fields;

    const FieldSchema* byNumber(std::uint64_t number) const {
        for (const FieldSchema& field : fields) {
            if (field.number == number) return &field;
        }
        return nullptr;
    }
    const FieldSchema* byAccessor(std::string_view accessor) const {
        for (const FieldSchema& field : fields) {
            if (field.accessor == accessor) return &field;
        }
        return nullptr;
    }
};

}  // namespace rt::pb
