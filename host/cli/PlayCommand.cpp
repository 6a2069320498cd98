#include "cli/Commands.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinPlay.h"

#include <exception>
#include <memory>

namespace host::cli {

void addPlayCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("play", "Create a skin on a manual clock, run frame ticks and print its frame events");
    struct Options {
        std::string library, className;
        int frames = -1;
        std::vector<std::string> on;
    };
    auto options = std::make_shared<Options>();
    command->add_option("LIBRARY", options->library, "The library's name as the game knows it")->required();
    command->add_option("CLASS", options->className, "The skin's class name")->required();
    command->add_option("--frames", options->frames, "Frame ticks to run (default: the skin's frame count)")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--on", options->on, "EVENT=ACTION: a listener of EVENT does play, stop or goes to frame N and plays");
    command->callback([&output, &exitCode, options] {
        try {
            host::skins::PlayRequest request{options->library, options->className, std::nullopt, {}};
            if (options->frames >= 0) request.frames = options->frames;
            for (const std::string& text : options->on) request.listeners.push_back(host::skins::parseListener(text));
            host::skins::playSkin(request, ::skins::builtLibraries(), output.out, output.err);
            exitCode = 0;
        } catch (const std::exception& e) {
            output.err << "touchline play: " << e.what() << '\n';
            exitCode = 2;
        }
    });
}

}  // namespace host::cli
