#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "rt/errors/ClassNotFoundError.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinPlay.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace host::cli {

void addPlayCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("play", "Create a skin on a manual clock, run frame ticks and print its frame events");
    struct Options {
        std::string library, className;
        int frames = -1;
        std::vector<std::string> on;
        std::vector<std::string> at;
    };
    auto options = std::make_shared<Options>();
    command->add_option("LIBRARY", options->library, "The library's name as the game knows it")->required();
    command->add_option("CLASS", options->className, "The skin's class name")->required();
    command->add_option("--frames", options->frames,
                        "Frame ticks to run (default: the skin's frame count after the last --at tick)")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--on", options->on, "EVENT=ACTION: a listener of EVENT does play, stop or goes to frame N and plays");
    command->add_option("--at", options->at,
                        "TICK=ACTION: the game does play, stop or goes to frame N and plays, right after frame tick "
                        "TICK (0: as soon as the skin is shown)");
    command->callback([&output, &exitCode, options] {
        try {
            host::skins::PlayRequest request{options->library, options->className, std::nullopt, {}, {}};
            if (options->frames >= 0) request.frames = options->frames;
            for (const std::string& text : options->on) request.listeners.push_back(host::skins::parseListener(text));
            for (const std::string& text : options->at) request.acts.push_back(host::skins::parseTickAction(text));
            host::skins::playSkin(request, ::skins::builtLibraries(), output.out, output.err);
            exitCode = kDone;
        } catch (const std::invalid_argument& e) {
            output.err << "touchline play: " << e.what() << '\n';
            exitCode = kBadUsage;
        } catch (const rt::ClassNotFoundError& e) {
            output.err << "touchline play: " << e.what() << '\n';
            exitCode = kBadUsage;
        }
    });
}

}  // namespace host::cli
