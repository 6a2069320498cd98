#include "MessageGenerator.h"

#include <set>

namespace tools::pbgen {

namespace {

constexpr const char* kBanner = "// Generated from launcher.proto by protoc-gen-touchline. Do not edit.\n";

std::string cppType(const FieldModel& field) {
    switch (field.kind) {
    case Kind::Integer: return "std::int32_t";
    case Kind::Text: return "std::string";
    case Kind::Message: return field.messageType;
    }
    return {};
}

std::string kindName(Kind kind) {
    switch (kind) {
    case Kind::Integer: return "rt::pb::FieldKind::Integer";
    case Kind::Text: return "rt::pb::FieldKind::Text";
    case Kind::Message: return "rt::pb::FieldKind::Message";
    }
    return {};
}

std::size_t varintSize(std::uint64_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

// The statements that write a field's tag, byte by byte.
std::string putTag(std::uint32_t tag, const std::string& indent) {
    std::string s;
    std::uint64_t value = tag;
    while (value >= 0x80) {
        s += indent + "*out++ = " + std::to_string((value & 0x7F) | 0x80) + ";\n";
        value >>= 7;
    }
    return s + indent + "*out++ = " + std::to_string(value) + ";\n";
}

std::string seenCheck(const std::string& message, const FieldModel& field) {
    const std::string bit = "(std::uint64_t{1} << " + std::to_string(field.seenBit) + ")";
    return "                if (seen & " + bit + ") throw rt::pb::DecodeError::setTwice(\"" + message + "\", \"" +
           field.accessor + "\");\n                seen |= " + bit + ";\n";
}

std::string slotOf(const FieldModel& f) { return std::to_string(f.slot); }

}  // namespace

MessageGenerator::MessageGenerator(const google::protobuf::Descriptor& message)
    : name_(message.name()), fullName_(message.full_name()), fields_(modelFields(message)) {
    for (const FieldModel& f : fields_) {
        if (!f.repeated && f.kind == Kind::Text) textSlots_ |= std::uint32_t{1} << f.slot;
    }
}

std::string MessageGenerator::header() const {
    std::string h = std::string("#pragma once\n\n") + kBanner + "\n";
    h += "#include \"rt/pb/FieldDescriptor.h\"\n#include \"rt/pb/Message.h\"\n#include \"rt/pb/MessageSchema.h\"\n";
    std::set<std::string> nested;
    for (const FieldModel& f : fields_) {
        if (f.kind == Kind::Message) nested.insert(f.messageType);
    }
    for (const std::string& n : nested) h += "#include \"com/proto/" + n + ".h\"\n";
    h += "\n#include <cstdint>\n#include <optional>\n#include <string>\n#include <string_view>\n#include <vector>\n\n";
    h += "namespace com::proto {\n\n";
    h += "class " + name_ + " final : public rt::pb::Message {\npublic:\n";
    for (const FieldModel& f : fields_) {
        h += "    static constexpr rt::pb::FieldDescriptor " + f.constant + "{\"" + fullName_ + "." + f.wireName + "\", \"" +
             f.accessor + "\", " + std::to_string(f.tag) + "};\n";
    }
    h += "    static const rt::pb::MessageSchema kSchema;\n\n";
    h += "    std::string_view className() const override { return \"" + name_ + "\"; }\n";
    h += "    const rt::pb::MessageSchema& schema() const override { return kSchema; }\n\n";
    for (const FieldModel& f : fields_) {
        if (f.repeated) continue;
        const std::string& C = f.capitalised;
        switch (f.kind) {
        case Kind::Integer: {
            const std::string slot = slotOf(f);
            h += "    std::int32_t " + f.accessor + "() const { return intAt(" + slot + ", " + std::to_string(f.defaultValue) + "); }\n";
            h += "    void set" + C + "(std::int32_t value) { setInt(" + slot + ", value); }\n";
            h += "    bool has" + C + "() const { return has(" + slot + "); }\n";
            h += "    void clear" + C + "() { clearSlot(" + slot + "); }\n";
            break;
        }
        case Kind::Text: {
            const std::string slot = slotOf(f);
            h += "    std::optional<std::string_view> " + f.accessor + "() const { return textAt(" + slot + "); }\n";
            h += "    void set" + C + "(std::optional<std::string_view> value) { setText(" + slot + ", value); }\n";
            h += "    bool has" + C + "() const { return has(" + slot + "); }\n";
            h += "    void clear" + C + "() { clearSlot(" + slot + "); }\n";
            break;
        }
        case Kind::Message: {
            const std::string type = "std::optional<" + f.messageType + ">";
            const std::string m = f.member();
            h += "    const " + type + "& " + f.accessor + "() const { return " + m + "; }\n";
            h += "    void set" + C + "(" + type + " value) { " + m + " = std::move(value); }\n";
            h += "    bool has" + C + "() const { return " + m + ".has_value(); }\n";
            h += "    void clear" + C + "() { " + m + ".reset(); }\n";
            break;
        }
        }
    }
    bool anyList = false;
    for (const FieldModel& f : fields_) {
        if (!f.repeated) continue;
        if (!anyList) h += "\n";
        anyList = true;
        h += "    std::vector<" + cppType(f) + "> " + f.accessor + ";\n";
    }
    h += "\n    void readFields(rt::pb::Decoder& in, const std::uint8_t* limit) override;\n";
    h += "    std::size_t computeSize() const override;\n";
    h += "    std::uint8_t* writeFields(std::uint8_t* out) const override;\n";
    h += "    std::size_t spaceUsedSharing(CountedStores& counted) const override;\n\n";
    h += "    friend bool operator==(const " + name_ + "& a, const " + name_ + "& b);\n";
    h += "\nprivate:\n";
    h += "    std::uint32_t textSlots() const override { return " + std::to_string(textSlots_) + "u; }\n";
    for (const FieldModel& f : fields_) {
        if (!f.repeated && f.kind == Kind::Message) h += "    std::optional<" + f.messageType + "> " + f.member() + ";\n";
    }
    h += "};\n\n}  // namespace com::proto\n";
    return h;
}

std::string MessageGenerator::readCase(const FieldModel& f) const {
    std::string c = "            case " + std::to_string(f.number) + ": {\n";
    if (!f.repeated) c += seenCheck(name_, f);
    const std::string in = "                ";
    switch (f.kind) {
    case Kind::Integer:
        if (f.repeated) {
            // A packed run and plain values may follow each other for the same list.
            c += in + "if (rt::pb::wireTypeOf(tag) == 2) {\n" +
                 in + "    const std::uint8_t* end = in.beginBlock();\n" +
                 in + "    while (in.position() < end) " + f.accessor + ".push_back(in.readSint32());\n" +
                 in + "    in.endPacked(end);\n" +
                 in + "} else {\n" +
                 in + "    " + f.accessor + ".push_back(in.readSint32());\n" +
                 in + "}\n";
        } else {
            c += in + "slots.set(" + slotOf(f) + ", static_cast<std::uint32_t>(in.readSint32()));\n";
        }
        break;
    case Kind::Text:
        if (f.repeated) {
            c += in + f.accessor + ".emplace_back(in.readText());\n";
        } else {
            c += in + "slots.set(" + slotOf(f) + ", in.readStoredText());\n";
        }
        break;
    case Kind::Message:
        if (f.repeated) {
            // Read in place; an element whose read fails is taken off again.
            c += in + f.messageType + "& item = " + f.accessor + ".emplace_back();\n" +
                 in + "try {\n" +
                 in + "    const std::uint8_t* end = in.beginBlock();\n" +
                 in + "    item.readFields(in, end);\n" +
                 in + "    in.endNested(end);\n" +
                 in + "} catch (...) {\n" +
                 in + "    " + f.accessor + ".pop_back();\n" +
                 in + "    throw;\n" +
                 in + "}\n";
        } else {
            // Assigned before it is read, so an error leaves it present and partly filled.
            const std::string m = f.member();
            c += in + m + ".emplace();\n" +
                 in + "const std::uint8_t* end = in.beginBlock();\n" +
                 in + m + "->readFields(in, end);\n" +
                 in + "in.endNested(end);\n";
        }
        break;
    }
    c += in + "break;\n            }\n";
    return c;
}

std::string MessageGenerator::sizeTerm(const FieldModel& f) const {
    const std::string tagSize = std::to_string(varintSize(f.tag));
    switch (f.kind) {
    case Kind::Integer:
        if (f.repeated) {
            return "    for (const std::int32_t item : " + f.accessor + ") size += " + tagSize +
                   " + rt::pb::varintSize(rt::pb::zigZagEncode32(item));\n";
        }
        return "    if (record.has(" + slotOf(f) + ")) size += " + tagSize +
               " + rt::pb::varintSize(rt::pb::zigZagEncode32(static_cast<std::int32_t>(record.next())));\n";
    case Kind::Text:
        if (f.repeated) {
            return "    for (const std::string& item : " + f.accessor + ") size += " + tagSize +
                   " + rt::pb::varintSize(item.size()) + item.size();\n";
        }
        return "    if (record.has(" + slotOf(f) + ")) size += " + tagSize + " + record.entrySize(record.next());\n";
    case Kind::Message: {
        const std::string body = "        const std::size_t n = " + std::string(f.repeated ? "item." : f.member() + "->") +
                                 "computeSize();\n        size += " + tagSize + " + rt::pb::varintSize(n) + n;\n";
        if (f.repeated) return "    for (const " + f.messageType + "& item : " + f.accessor + ") {\n" + body + "    }\n";
        return "    if (" + f.member() + ") {\n" + body + "    }\n";
    }
    }
    return {};
}

std::string MessageGenerator::writeField(const FieldModel& f) const {
    const std::string in = "        ";
    const std::string tag = putTag(f.tag, in);
    switch (f.kind) {
    case Kind::Integer:
        if (f.repeated) {
            return "    for (const std::int32_t item : " + f.accessor + ") {\n" + tag + in +
                   "out = rt::pb::putVarint(out, rt::pb::zigZagEncode32(item));\n    }\n";
        }
        return "    if (record.has(" + slotOf(f) + ")) {\n" + tag + in +
               "out = rt::pb::putVarint(out, rt::pb::zigZagEncode32(static_cast<std::int32_t>(record.next())));\n    }\n";
    case Kind::Text:
        if (f.repeated) {
            return "    for (const std::string& item : " + f.accessor + ") {\n" + tag + in + "out = rt::pb::putVarint(out, item.size());\n" + in +
                   "if (!item.empty()) std::memcpy(out, item.data(), item.size());\n" + in + "out += item.size();\n    }\n";
        }
        return "    if (record.has(" + slotOf(f) + ")) {\n" + tag + in + "out = record.copyEntry(record.next(), out);\n    }\n";
    case Kind::Message: {
        const std::string m = f.repeated ? "item." : f.member() + "->";
        const std::string body = tag + in + "out = rt::pb::putVarint(out, " + m + "cachedSize());\n" + in + "out = " + m + "writeFields(out);\n";
        if (f.repeated) return "    for (const " + f.messageType + "& item : " + f.accessor + ") {\n" + body + "    }\n";
        return "    if (" + f.member() + ") {\n" + body + "    }\n";
    }
    }
    return {};
}

std::string MessageGenerator::spaceTerm(const FieldModel& f) const {
    if (!f.repeated) {
        if (f.kind != Kind::Message) return {};
        return "    if (" + f.member() + ") space += " + f.member() + "->spaceUsedSharing(counted) - sizeof(" + f.messageType + ");\n";
    }
    const std::string type = cppType(f);
    std::string s = "    space += " + f.accessor + ".capacity() * sizeof(" + type + ");\n";
    if (f.kind == Kind::Message) {
        s += "    for (const " + type + "& item : " + f.accessor + ") space += item.spaceUsedSharing(counted) - sizeof(" + type + ");\n";
    } else if (f.kind == Kind::Text) {
        s += "    for (const std::string& item : " + f.accessor + ") {\n"
             "        if (item.capacity() > std::string().capacity()) space += item.capacity() + 1;\n    }\n";
    }
    return s;
}

std::string MessageGenerator::source() const {
    std::string s = "#include \"com/proto/" + name_ + ".h\"\n\n" + kBanner + "\n";
    s += "#include \"rt/pb/DecodeError.h\"\n#include \"rt/pb/Varint.h\"\n#include \"rt/pb/WireType.h\"\n#include \"rt/pb/ZigZag.h\"\n\n"
         "#include <cstring>\n#include <utility>\n\nnamespace com::proto {\n\n";
    s += "namespace {\n\nconstexpr rt::pb::FieldSchema kFields[] = {\n";
    for (const FieldModel& f : fields_) {
        s += "    {" + std::to_string(f.number) + ", \"" + f.wireName + "\", \"" + f.accessor + "\", " + kindName(f.kind) + ", " +
             (f.repeated ? "true" : "false") + ", " + (f.kind == Kind::Message ? "&" + f.messageType + "::kSchema" : "nullptr") +
             "},\n";
    }
    s += "};\n\n}  // namespace\n\n";
    s += "constinit const rt::pb::MessageSchema " + name_ + "::kSchema{\"" + name_ + "\", kFields};\n\n";

    bool anySingular = false;
    for (const FieldModel& f : fields_) anySingular = anySingular || !f.repeated;
    s += "void " + name_ + "::readFields(rt::pb::Decoder& in, const std::uint8_t* limit) {\n";
    s += "    in.join(store_);\n    rt::pb::Slots slots = unpack();  // what an earlier read left\n"
         "    const std::size_t unknownMark = in.unknownMark();\n";
    if (anySingular) s += "    std::uint64_t seen = 0;  // singular fields met in this read\n";
    // Retained fields read before an error stay, like everything else read before it.
    s += "    try {\n        while (in.position() < limit) {\n            const std::uint64_t tag = in.readVarint();\n";
    s += "            switch (rt::pb::fieldNumberOf(tag)) {\n";
    for (const FieldModel& f : fields_) s += readCase(f);
    s += "            default: in.retain(tag); break;\n            }\n        }\n";
    s += "    } catch (...) {\n        in.keep(slots, unknownMark, record_);\n        throw;\n    }\n";
    s += "    in.keep(slots, unknownMark, record_);\n}\n\n";

    s += "std::size_t " + name_ + "::computeSize() const {\n    rt::pb::RecordCursor record = cursor();\n    std::size_t size = 0;\n";
    for (const FieldModel& f : fields_) s += sizeTerm(f);
    s += "    if (record.has(rt::pb::Slots::kUnknown)) size += record.payloadSize(record.next());\n";
    s += "    setCachedSize(size);\n    return size;\n}\n\n";

    s += "std::uint8_t* " + name_ + "::writeFields(std::uint8_t* out) const {\n    rt::pb::RecordCursor record = cursor();\n";
    for (const FieldModel& f : fields_) s += writeField(f);
    s += "    if (record.has(rt::pb::Slots::kUnknown)) out = record.copyPayload(record.next(), out);\n";
    s += "    return out;\n}\n\n";

    s += "std::size_t " + name_ + "::spaceUsedSharing(CountedStores& counted) const {\n";
    s += "    std::size_t space = sizeof(*this) + storeSpace(counted);\n";
    std::string terms;
    for (const FieldModel& f : fields_) terms += spaceTerm(f);
    s += terms;
    s += "    return space;\n}\n\n";

    // Spelled out: a defaulted one trips over std::optional of a message on some compilers.
    s += "bool operator==(const " + name_ + "& a, const " + name_ + "& b) {\n    return a.unknownFields() == b.unknownFields()";
    for (const FieldModel& f : fields_) {
        if (f.repeated) {
            s += " &&\n           a." + f.accessor + " == b." + f.accessor;
        } else if (f.kind == Kind::Message) {
            const std::string m = f.member();
            s += " &&\n           a." + m + ".has_value() == b." + m + ".has_value() && (!a." + m + " || *a." + m + " == *b." + m + ")";
        } else {
            s += " &&\n           a." + f.accessor + "() == b." + f.accessor + "()";
            if (f.kind == Kind::Integer) s += " && a.has" + f.capitalised + "() == b.has" + f.capitalised + "()";
        }
    }
    s += ";\n}\n\n}  // namespace com::proto\n";
    return s;
}

std::string registryHeader() {
    return std::string("#pragma once\n\n") + kBanner +
           "\n#include \"rt/pb/Message.h\"\n\n#include <memory>\n#include <span>\n#include <string_view>\n\n"
           "namespace com::proto {\n\n"
           "// Every launcher message by class name, for tools that handle any of them.\n"
           "std::span<const std::string_view> messageNames();\n"
           "// A fresh message of that class, or null when no message has that name.\n"
           "std::unique_ptr<rt::pb::Message> createMessage(std::string_view className);\n\n"
           "}  // namespace com::proto\n";
}

std::string registrySource(const google::protobuf::FileDescriptor& file) {
    std::string s = std::string("#include \"com/proto/LauncherMessages.h\"\n\n") + kBanner + "\n";
    for (int i = 0; i < file.message_type_count(); ++i) s += "#include \"com/proto/" + file.message_type(i)->name() + ".h\"\n";
    s += "\nnamespace com::proto {\n\nnamespace {\n\nconstexpr std::string_view kNames[] = {\n";
    for (int i = 0; i < file.message_type_count(); ++i) s += "    \"" + file.message_type(i)->name() + "\",\n";
    s += "};\n\n}  // namespace\n\nstd::span<const std::string_view> messageNames() { return kNames; }\n\n";
    s += "std::unique_ptr<rt::pb::Message> createMessage(std::string_view className) {\n";
    for (int i = 0; i < file.message_type_count(); ++i) {
        const std::string& n = file.message_type(i)->name();
        s += "    if (className == \"" + n + "\") return std::make_unique<" + n + ">();\n";
    }
    s += "    return nullptr;\n}\n\n}  // namespace com::proto\n";
    return s;
}

}  // namespace tools::pbgen
