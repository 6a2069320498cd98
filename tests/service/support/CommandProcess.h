#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

// A program run as a child process, its standard output and standard error on pipes. It is
// killed, if it still runs, when this goes.
class CommandProcess {
public:
    // args[0] is the program's path; raises std::runtime_error when it cannot be started.
    explicit CommandProcess(const std::vector<std::string>& args);
    ~CommandProcess();
    CommandProcess(const CommandProcess&) = delete;
    CommandProcess& operator=(const CommandProcess&) = delete;

    // The first line it writes on standard output, without its end; what came before the output
    // closed or the time ran out when no line end came.
    std::string firstLine(std::chrono::milliseconds timeout);
    void signal(int number);
    // Waits for it to end: its exit code, or 128 + the signal that ended it.
    int wait();
    // What it wrote on standard error, once it has ended; for children that write less than a
    // pipe holds there, since nothing reads it while they run.
    std::string errorOutput();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
};

}  // namespace testing_support
