/*
 * Builds the command line, lets each command add itself, and turns the outcome of parsing into an
 * exit code. The chosen command's work runs inside parse through its callback, so the handlers
 * around that call catch both bad usage and failed work.
 */
#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "cli/ExitCode.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <string>
#include <vector>

namespace host::cli {

namespace {

std::string subcommandNames(const CLI::App& app) {
    std::string names;
    // The filter that accepts everything makes CLI11 list all defined subcommands; without a
    // filter it returns only those that were parsed.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (!names.empty()) names += ", ";
        names += command->get_name();
    }
    return names;
}

int badUsage(const CLI::App& app, const std::string& why, Output& output) {
    output.err << "touchline: " << why << "; one of: " << subcommandNames(app) << '\n'
               << "Run with --help for more information.\n";
    return kBadUsage;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& output) {
    CLI::App app{"touchline: the script layer of the club management game, driven by a stand-in host"};
    app.footer("Exit codes: 0 done, 1 the work failed, 2 bad usage.");
    // At most one: a missing or unknown subcommand is reported below, in our words.
    app.require_subcommand(0, 1);
    app.add_flag_callback("--version", [] { throw CLI::CallForVersion(); }, "Print the version and exit");
    // Commands keep a reference to this and set it from their callbacks, so it is read only after
    // parse returns.
    int exitCode = kDone;
    addDemoCommand(app, output, exitCode);
    addCheckResourcesCommand(app, output, exitCode);
    addStatusCommand(app, output, exitCode);
    addSkinsCommand(app, output, exitCode);
    addPlayCommand(app, output, exitCode);
    addDecodeCommand(app, output, exitCode);
    addEncodeCommand(app, output, exitCode);
    addServersCommand(app, output, exitCode);
    addServeCommand(app, output, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion&) {
        output.out << "touchline " << TOUCHLINE_VERSION << '\n';
        return kDone;
    } catch (const CLI::ExtrasError& e) {
        const std::vector<std::string> extras = app.remaining();
        // With no subcommand, a first leftover "foo" is reported as an unknown subcommand, while
        // "--foo" gets CLI11's own message. Both return kBadUsage.
        if (app.get_subcommands().empty() && !extras.empty() && !extras.front().starts_with('-')) {
            return badUsage(app, "unknown subcommand \"" + extras.front() + '"', output);
        }
        app.exit(e, output.out, output.err);
        return kBadUsage;
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError too, and answers 0.
        return app.exit(e, output.out, output.err) == 0 ? kDone : kBadUsage;
    } catch (const std::exception& e) {
        output.err << "touchline: " << e.what() << '\n';
        return kFailed;
    }
    if (app.get_subcommands().empty()) return badUsage(app, "a subcommand is required", output);
    return exitCode;
}

}  // namespace host::cli
