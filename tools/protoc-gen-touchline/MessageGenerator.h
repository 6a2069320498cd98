#pragma once

#include "FieldModel.h"

#include <google/protobuf/descriptor.h>

#include <string>

namespace tools::pbgen {

// Writes the C++ class of one message: its header and its source.
class MessageGenerator {
public:
    explicit MessageGenerator(const google::protobuf::Descriptor& message);

    std::string header() const;
    std::string source() const;

private:
    std::string readCase(const FieldModel& field) const;
    std::string sizeTerm(const FieldModel& field) const;
    std::string writeField(const FieldModel& field) const;
    std::string spaceTerm(const FieldModel& field) const;

    std::string name_;
    std::string fullName_;
    std::vector<FieldModel> fields_;
    std::uint32_t textSlots_ = 0;  // slots that hold texts
};

// The registry of every message of the file, by class name.
std::string registryHeader();
std::string registrySource(const google::protobuf::FileDescriptor& file);

}  // namespace tools::pbgen
