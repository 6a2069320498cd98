/*
 * Turns a protobuf message descriptor into the list of fields the code generator works from. Each
 * field is checked and modelled in declaration order, then the list is sorted by field number and
 * slots are handed out. Anything unsupported ends the run with an exception that names the message
 * or field.
 */
#include "FieldModel.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tools::pbgen {

namespace {

using google::protobuf::FieldDescriptor;

std::string upper(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

[[noreturn]] void refuse(const FieldDescriptor& field, const std::string& why) {
    throw std::runtime_error(field.full_name() + ": " + why);
}

}  // namespace

std::vector<FieldModel> modelFields(const google::protobuf::Descriptor& message) {
    // Fields marked optional in proto3 are refused here too, since protobuf counts a synthetic
    // oneof for each.
    if (message.nested_type_count() > 0 || message.enum_type_count() > 0 || message.oneof_decl_count() > 0) {
        throw std::runtime_error(message.full_name() + ": nested types, enums and oneofs are not supported");
    }
    std::vector<FieldModel> fields;
    int singular = 0;
    for (int i = 0; i < message.field_count(); ++i) {
        const FieldDescriptor& field = *message.field(i);
        FieldModel model;
        model.number = static_cast<std::uint32_t>(field.number());
        model.wireName = field.name();
        model.accessor = field.camelcase_name();
        model.capitalised = model.accessor;
        model.capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(model.capitalised[0])));
        model.constant = upper(field.name());
        if (field.is_required()) refuse(field, "required fields are not supported");
        model.repeated = field.is_repeated();
        // Wire type 0 is a varint, which is how sint32 is written; texts and messages are
        // length-delimited and use 2.
        std::uint32_t wireType = 0;
        switch (field.type()) {
        case FieldDescriptor::TYPE_SINT32:
            model.kind = Kind::Integer;
            if (field.has_default_value()) model.defaultValue = field.default_value_int32();
            break;
        case FieldDescriptor::TYPE_STRING:
            model.kind = Kind::Text;
            wireType = 2;
            if (field.has_default_value()) refuse(field, "text defaults are not supported");
            break;
        case FieldDescriptor::TYPE_MESSAGE:
            model.kind = Kind::Message;
            wireType = 2;
            // Comparing pointers is enough, because a descriptor pool holds one descriptor per
            // file.
            if (field.message_type()->file() != message.file()) refuse(field, "message types must come from the same file");
            model.messageType = field.message_type()->name();
            break;
        default: refuse(field, "only sint32, string and message fields are supported");
        }
        if (model.repeated && field.is_packed()) refuse(field, "lists are written plain; drop [packed = true]");
        // The key written before a value: field number 3 gives 3 * 8 + 2 = 26 as a text and 24 as
        // an integer.
        model.tag = model.number * 8 + wireType;
        // Bits follow declaration order and also cover singular messages; repeated fields keep -1,
        // as they may occur many times.
        if (!model.repeated) model.seenBit = singular++;
        fields.push_back(std::move(model));
    }
    if (singular > 64) throw std::runtime_error(message.full_name() + ": more than 64 singular fields");
    // Must come before the slots are assigned. With field 5 declared before field 2, the bits are
    // 0 and 1 in that order, but field 2 gets slot 0 and field 5 slot 1.
    std::sort(fields.begin(), fields.end(), [](const FieldModel& a, const FieldModel& b) { return a.number < b.number; });
    // Slots in field-number order, which is the order a record is written and walked in.
    int slots = 0;
    for (FieldModel& field : fields) {
        // Repeated fields and messages keep -1 and use up no slot, so slot numbers have no gaps.
        if (!field.repeated && field.kind != Kind::Message) field.slot = slots++;
    }
    if (slots > 31) throw std::runtime_error(message.full_name() + ": more than 31 singular integers and texts");
    return fields;
}

}  // namespace tools::pbgen
