/*
 * Turns one .proto file into C++ sources: a header and a source for each top-level message, then
 * one registry pair covering them all. Generate checks the file's syntax and package before it
 * opens any output, builds a MessageGenerator per message and hands the finished texts to emit.
 * Failures reach protoc as a false return with the error text filled in.
 */
#include "TouchlineGenerator.h"

#include "MessageGenerator.h"

#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>
#include <stdexcept>

namespace tools::pbgen {

namespace {

void emit(google::protobuf::compiler::GeneratorContext& context, const std::string& path, const std::string& text) {
    // Open gives the stream to the caller. It is declared before the printer, so the printer goes
    // first and can hand its unused buffer back to a live stream.
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> out(context.Open(path));
    google::protobuf::io::Printer printer(out.get(), '$');
    // PrintRaw copies the text verbatim, so a '$' in it is not taken for a variable.
    printer.PrintRaw(text);
}

}  // namespace

bool TouchlineGenerator::Generate(const google::protobuf::FileDescriptor* file, const std::string&,
                                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const {
    if (file->syntax() != google::protobuf::FileDescriptor::SYNTAX_PROTO2) {
        *error = "only proto2 files are supported";
        return false;
    }
    if (file->package() != "com.proto") {
        *error = "the launcher messages live in package com.proto";
        return false;
    }
    try {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const MessageGenerator generator(*file->message_type(i));
            const std::string base = "com/proto/" + file->message_type(i)->name();
            emit(*context, base + ".h", generator.header());
            emit(*context, base + ".cpp", generator.source());
        }
        emit(*context, "com/proto/LauncherMessages.h", registryHeader());
        emit(*context, "com/proto/LauncherMessages.cpp", registrySource(*file));
    } catch (const std::runtime_error& e) {
        *error = e.what();
        return false;
    }
    return true;
}

}  // namespace tools::pbgen
