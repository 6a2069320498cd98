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

std::string seenCheck(const std::string& message, const FieldModel& field) {
    const std::string bit = "(std::uint64_t{1} << " + std::to_string(field.seenBit) + ")";
    return "            if (seen & " + bit + ") throw rt::pb::DecodeError::setTwice(\"" + message + "\", \"" +
           field.accessor + "\");\n            seen |= " + bit + ";\n";
}

}  // namespace

MessageGenerator::MessageGenerator(const google::protobuf::Descriptor& message)
    : name_(message.name()), fullName_(message.full_name()), fields_(modelFields(message)) {}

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
        const std::string m = f.member();
        if (f.kind == Kind::Integer) {
            const std::string def = std::to_string(f.defaultValue);
            h += "    std::int32_t " + f.accessor + "() const { return " + m + "; }\n";
            h += "    void set" + f.capitalised + "(std::int32_t value) {\n        " + m + " = value;\n        has" +
                 f.capitalised + "_ = true;\n    }\n";
            h += "    bool has" + f.capitalised + "() const { return has" + f.capitalised + "_; }\n";
            h += "    void clear" + f.capitalised + "() {\n        " + m + " = " + def + ";\n        has" + f.capitalised +
                 "_ = false;\n    }\n";
        } else {
            const std::string type = "std::optional<" + cppType(f) + ">";
            h += "    const " + type + "& " + f.accessor + "() const { return " + m + "; }\n";
            h += "    void set" + f.capitalised + "(" + type + " value) { " + m + " = std::move(value); }\n";
            h += "    bool has" + f.capitalised + "() const { return " + m + ".has_value(); }\n";
            h += "    void clear" + f.capitalised + "() { " + m + ".reset(); }\n";
        }
    }
    bool anyList = false;
    for (const FieldModel& f : fields_) {
        if (!f.repeated) continue;
        if (!anyList) h += "\n";
        anyList = true;
        h += "    std::vector<" + cppType(f) + "> " + f.accessor + ";\n";
    }
    h += "\n    void readFields(rt::pb::Reader& in, const std::uint8_t* limit) override;\n";
    h += "    void writeFields(rt::pb::Writer& out) const override;\n\n";
    h += "    friend bool operator==(const " + name_ + "& a, const " + name_ + "& b);\n";
    bool anyPrivate = false;
    for (const FieldModel& f : fields_) {
        if (f.repeated) continue;
        if (!anyPrivate) h += "\nprivate:\n";
        anyPrivate = true;
        if (f.kind == Kind::Integer) {
            h += "    std::int32_t " + f.member() + " = " + std::to_string(f.defaultValue) + ";\n";
            h += "    bool has" + f.capitalised + "_ = false;\n";
        } else {
            h += "    std::optional<" + cppType(f) + "> " + f.member() + ";\n";
        }
    }
    h += "};\n\n}  // namespace com::proto\n";
    return h;
}

std::string MessageGenerator::readCase(const FieldModel& f) const {
    std::string c = "        case " + std::to_string(f.number) + ": {\n";
    if (!f.repeated) c += seenCheck(name_, f);
    const std::string m = f.member();
    switch (f.kind) {
    case Kind::Integer:
        if (f.repeated) {
            // A packed run and plain values may follow each other for the same list.
            c += "            if (rt::pb::wireTypeOf(tag) == 2) {\n"
                 "                const std::uint8_t* end = in.beginBlock();\n"
                 "                while (in.position() < end) " + f.accessor + ".push_back(in.readSint32());\n"
                 "                in.endPacked(end);\n"
                 "            } else {\n"
                 "                " + f.accessor + ".push_back(in.readSint32());\n"
                 "            }\n";
        } else {
            c += "            " + m + " = in.readSint32();\n            has" + f.capitalised + "_ = true;\n";
        }
        break;
    case Kind::Text:
        if (f.repeated) {
            c += "            " + f.accessor + ".emplace_back(in.readText());\n";
        } else {
            c += "            " + m + ".emplace(in.readText());\n";
        }
        break;
    case Kind::Message:
        if (f.repeated) {
            // Read in place; an element whose read fails is taken off again.
            c += "            " + f.messageType + "& item = " + f.accessor + ".emplace_back();\n"
                 "            try {\n"
                 "                const std::uint8_t* end = in.beginBlock();\n"
                 "                item.readFields(in, end);\n"
                 "                in.endNested(end);\n"
                 "            } catch (...) {\n"
                 "                " + f.accessor + ".pop_back();\n"
                 "                throw;\n"
                 "            }\n";
        } else {
            // Assigned before it is read, so an error leaves it present and partly filled.
            c += "            " + m + ".emplace();\n"
                 "            const std::uint8_t* end = in.beginBlock();\n"
                 "            " + m + "->readFields(in, end);\n"
                 "            in.endNested(end);\n";
        }
        break;
    }
    c += "            break;\n        }\n";
    return c;
}

std::string MessageGenerator::writeField(const FieldModel& f) const {
    const std::string tag = "        out.writeVarint(" + std::to_string(f.tag) + ");\n";
    std::string body;
    std::string value = f.repeated ? "item" : (f.kind == Kind::Integer ? f.member() : "*" + f.member());
    switch (f.kind) {
    case Kind::Integer: body = tag + "        out.writeSint32(" + value + ");\n"; break;
    case Kind::Text: body = tag + "        out.writeString(" + value + ");\n"; break;
    case Kind::Message:
        body = tag + "        const std::size_t start = out.beginBlock();\n        " + std::string(f.repeated ? "item." : f.member() + "->") +
               "writeFields(out);\n        out.endBlock(start);\n";
        break;
    }
    if (f.repeated) {
        const std::string type = f.kind == Kind::Integer ? "std::int32_t" : "const " + cppType(f) + "&";
        return "    for (" + type + " item : " + f.accessor + ") {\n" + body + "    }\n";
    }
    const std::string present = f.kind == Kind::Integer ? "has" + f.capitalised + "_" : f.member();
    return "    if (" + present + ") {\n" + body + "    }\n";
}

std::string MessageGenerator::source() const {
    std::string s = "#include \"com/proto/" + name_ + ".h\"\n\n" + kBanner + "\n";
    s += "#include \"rt/pb/DecodeError.h\"\n#include \"rt/pb/WireType.h\"\n\n#include <utility>\n\nnamespace com::proto {\n\n";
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
    s += "void " + name_ + "::readFields(rt::pb::Reader& in, const std::uint8_t* limit) {\n";
    if (anySingular) s += "    std::uint64_t seen = 0;  // singular fields met in this read\n";
    s += "    while (in.position() < limit) {\n        const std::uint64_t tag = in.readVarint();\n";
    s += "        switch (rt::pb::fieldNumberOf(tag)) {\n";
    for (const FieldModel& f : fields_) s += readCase(f);
    s += "        default: in.retain(tag, unknown_); break;\n        }\n    }\n}\n\n";
    s += "void " + name_ + "::writeFields(rt::pb::Writer& out) const {\n";
    for (const FieldModel& f : fields_) s += writeField(f);
    s += "    out.writeUnknown(unknown_);\n}\n\n";
    // Spelled out: a defaulted one trips over std::optional of a message on some compilers.
    s += "bool operator==(const " + name_ + "& a, const " + name_ + "& b) {\n    return a.unknownFields() == b.unknownFields()";
    for (const FieldModel& f : fields_) {
        if (f.repeated) {
            s += " &&\n           a." + f.accessor + " == b." + f.accessor;
        } else if (f.kind == Kind::Message) {
            const std::string m = f.member();
            s += " &&\n           a." + m + ".has_value() == b." + m + ".has_value() && (!a." + m + " || *a." + m + " == *b." + m + ")";
        } else {
            s += " &&\n           a." + f.member() + " == b." + f.member();
            if (f.kind == Kind::Integer) s += " && a.has" + f.capitalised + "_ == b.has" + f.capitalised + "_";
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
