#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tools::pbgen {

enum class Kind { Integer, Text, Message };

// A field as the generated code names and handles it.
struct FieldModel {
    std::uint32_t number = 0;
    std::string wireName;    // channel_info
    std::string accessor;    // channelInfo
    std::string capitalised; // ChannelInfo
    std::string constant;    // CHANNEL_INFO
    Kind kind = Kind::Integer;
    bool repeated = false;
    std::string messageType; // for Kind::Message
    std::int32_t defaultValue = 0;
    std::uint32_t tag = 0;
    int seenBit = -1;        // singular fields: bit in the duplicate check
    int slot = -1;           // singular texts and integers: slot in the message's record

    std::string member() const { return accessor + "_"; }
};

// The fields of a message in field-number order; throws std::runtime_error for what the
// launcher messages do not use (other types, required fields, groups, nested types).
std::vector<FieldModel> modelFields(const google::protobuf::Descriptor& message);

}  // namespace tools::pbgen
