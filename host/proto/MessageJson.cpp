#include "proto/MessageJson.h"

#include "proto/Hex.h"
#include "rt/pb/DecodeError.h"
#include "rt/pb/MessageSchema.h"
#include "rt/pb/Reader.h"
#include "rt/pb/UnknownFields.h"
#include "rt/pb/Writer.h"
#include "rt/pb/WireType.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace host::proto {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using rt::pb::FieldKind;
using rt::pb::FieldSchema;
using rt::pb::MessageSchema;

// Walks a message's own encoding: written by writeTo, so every defined field has its declared
// wire form and nesting is only as deep as the schema.
ordered_json decode(const MessageSchema& schema, rt::pb::Reader& in, const std::uint8_t* limit) {
    ordered_json out = ordered_json::object();
    std::string unknown;
    while (in.position() < limit) {
        const std::uint64_t tag = in.readVarint();
        const FieldSchema* field = schema.byNumber(rt::pb::fieldNumberOf(tag));
        if (field == nullptr) {
            in.retain(tag, unknown);
            continue;
        }
        ordered_json value;
        switch (field->kind) {
        case FieldKind::Integer: value = in.readSint32(); break;
        case FieldKind::Text: value = in.readString(); break;
        case FieldKind::Message: {
            const std::uint8_t* end = in.beginBlock();
            value = decode(*field->messageType, in, end);
            in.endNested(end);
            break;
        }
        }
        const std::string key(field->accessor);
        if (field->repeated) {
            out[key].push_back(std::move(value));
        } else {
            out[key] = std::move(value);
        }
    }
    if (!unknown.empty()) {
        ordered_json& list = out["unknown"] = ordered_json::array();
        for (const rt::pb::UnknownField& f : rt::pb::UnknownFields(unknown)) list.push_back({{"tag", f.tag}, {"hex", toHex(f.value)}});
    }
    return out;
}

[[noreturn]] void refuse(const MessageSchema& schema, std::string_view where, const std::string& why) {
    throw std::invalid_argument(std::string(schema.name) + "." + std::string(where) + ": " + why);
}

void encode(const MessageSchema& schema, const json& object, rt::pb::Writer& out);

void encodeValue(const MessageSchema& schema, const FieldSchema& field, const json& value, rt::pb::Writer& out) {
    switch (field.kind) {
    case FieldKind::Integer: {
        if (!value.is_number_integer()) refuse(schema, field.accessor, "expected an integer");
        constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                                                        : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
        if (!inRange) refuse(schema, field.accessor, "integer outside the 32-bit range");
        out.writeVarint(field.number << 3);
        out.writeSint32(static_cast<std::int32_t>(value.get<std::int64_t>()));
        return;
    }
    case FieldKind::Text:
        if (!value.is_string()) refuse(schema, field.accessor, "expected a text");
        out.writeVarint((field.number << 3) | 2);
        out.writeString(value.get_ref<const std::string&>());
        return;
    case FieldKind::Message: {
        if (!value.is_object()) refuse(schema, field.accessor, "expected an object");
        out.writeVarint((field.number << 3) | 2);
        const std::size_t start = out.beginBlock();
        encode(*field.messageType, value, out);
        out.endBlock(start);
        return;
    }
    }
}

void encodeUnknown(const MessageSchema& schema, const json& list, rt::pb::Writer& out) {
    if (!list.is_array()) refuse(schema, "unknown", "expected an array");
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("tag") || !entry["tag"].is_number_unsigned() || !entry.contains("hex") ||
            !entry["hex"].is_string()) {
            refuse(schema, "unknown", "expected {\"tag\": <unsigned>, \"hex\": <text>}");
        }
        const auto tag = entry["tag"].get<std::uint64_t>();
        const std::string where = "unknown[tag " + std::to_string(tag) + "]";
        if (schema.byNumber(rt::pb::fieldNumberOf(tag)) != nullptr) refuse(schema, where, "field number is defined");
        std::string value;
        try {
            value = fromHex(entry["hex"].get<std::string>());
        } catch (const std::invalid_argument& e) {
            refuse(schema, where, e.what());
        }
        const std::uint32_t type = rt::pb::wireTypeOf(tag);
        bool fits = false;
        if (type == 0) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(value.data());
            rt::pb::Reader check({data, value.size()});
            try {
                check.readVarint();
                fits = check.remaining() == 0;
            } catch (const rt::pb::DecodeError&) {
            }
        } else {
            fits = type == 2 || (type == 1 && value.size() == 8) || (type == 5 && value.size() == 4);
        }
        if (!fits) refuse(schema, where, "value does not fit wire type " + std::to_string(type));
        out.writeVarint(tag);
        if (type == 2) {
            out.writeString(value);
        } else {
            out.writeRaw(value);
        }
    }
}

void encode(const MessageSchema& schema, const json& object, rt::pb::Writer& out) {
    if (!object.is_object()) throw std::invalid_argument(std::string(schema.name) + ": expected a JSON object");
    for (const auto& [key, value] : object.items()) {
        if (key == "unknown") {
            encodeUnknown(schema, value, out);
            continue;
        }
        const FieldSchema* field = schema.byAccessor(key);
        if (field == nullptr) refuse(schema, key, "no such field");
        if (!field->repeated) {
            encodeValue(schema, *field, value, out);
            continue;
        }
        if (!value.is_array()) refuse(schema, key, "expected an array");
        for (const json& item : value) encodeValue(schema, *field, item, out);
    }
}

}  // namespace

ordered_json toJson(const rt::pb::Message& message) {
    std::vector<std::uint8_t> bytes;
    message.writeTo(bytes);
    rt::pb::Reader in(bytes);
    return decode(message.schema(), in, in.end());
}

void fromJson(const json& json, rt::pb::Message& message) {
    std::vector<std::uint8_t> bytes;
    rt::pb::Writer out(bytes);
    encode(message.schema(), json, out);
    message.mergeFrom(bytes);
}

}  // namespace host::proto
