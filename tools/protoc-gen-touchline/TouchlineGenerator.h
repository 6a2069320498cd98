#pragma once

#include <google/protobuf/compiler/code_generator.h>

namespace tools::pbgen {

// protoc's entry: one header and one source per message, under the package's path.
class TouchlineGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
};

}  // namespace tools::pbgen
