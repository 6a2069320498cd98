/*
 * Runs the generator as a protoc plugin and exits with PluginMain's result.
 */
#include "TouchlineGenerator.h"

#include <google/protobuf/compiler/plugin.h>

int main(int argc, char* argv[]) {
    const tools::pbgen::TouchlineGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
