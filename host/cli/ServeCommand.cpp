#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "launcher/LauncherService.h"

#include <csignal>
#include <memory>
#include <optional>
#include <stdexcept>

#include <pthread.h>

namespace host::cli {

namespace {

// SIGINT and SIGTERM held back from this thread, and so from every thread started while it
// lives, so that sigwait() takes them and nothing is killed halfway.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&stop_);
        sigaddset(&stop_, SIGINT);
        sigaddset(&stop_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stop_, &previous_);
    }
    ~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    void wait() {
        int signal = 0;
        sigwait(&stop_, &signal);
    }

private:
    sigset_t stop_{};
    sigset_t previous_{};
};

}  // namespace

int runServe(int port, Output& output) {
    StopSignals stop;
    std::optional<launcher::LauncherService> service;
    try {
        service.emplace(port);
    } catch (const std::runtime_error& e) {
        output.err << e.what() << '\n';
        return kFailed;
    }
    // First, alone on its line and flushed: a script or a test reads the address from here.
    output.out << service->baseAddress() << std::endl;
    output.err << "serving the launcher paths until interrupted (Ctrl-C)\n";
    stop.wait();
    return kDone;
}

void addServeCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand(
        "serve", "Run the embedded launcher service in the foreground until interrupted; prints its address first");
    auto port = std::make_shared<int>(0);
    command->add_option("--port", *port, "Port on 127.0.0.1 (default 0: a free one)")->check(CLI::Range(0, 65535));
    command->callback([&output, &exitCode, port] { exitCode = runServe(*port, output); });
}

}  // namespace host::cli
