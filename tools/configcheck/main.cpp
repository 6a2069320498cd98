// configcheck GENERATED TEMPLATE: fails the build when the plk_config.xml written from the
// build's settings breaks a rule of the launcher configuration, naming the setting at fault.
#include "resources/GeneratedConfigCheck.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: configcheck GENERATED_PLK_CONFIG TEMPLATE\n";
        return 2;
    }
    const auto problems = host::resources::checkGeneratedConfig(argv[1], argv[2]);
    for (const auto& problem : problems) {
        std::cerr << problem << '\n';
    }
    return problems.empty() ? 0 : 1;
}
