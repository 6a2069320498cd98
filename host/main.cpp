#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    host::cli::Output output;
    return host::cli::runCommandLine(argc, argv, output);
}
