/*
 * Starts a program as a child process with its standard output on a pipe and collects that output
 * until the pipe closes, killing the child once its deadline passes. It then reaps the child for
 * its exit status, wall time and peak memory. isProgramAvailable tells beforehand whether a
 * command can be found.
 */
#include "child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltra { namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline` for poll: -1 (no limit) without one.
int millisecondsLeft(bool limited, Clock::time_point deadline)
{
    if (!limited)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline already past gives 0, so poll returns at once and the child is killed.
    return left > 0 ? static_cast<int>(left) : 0;
}

}

ChildRun runChild(const std::vector<std::string>& command, double timeLimitSeconds)
{
    int output[2];
    if (command.empty() || pipe(output) != 0)
        throw std::runtime_error("Cannot start a child process.");
    const Clock::time_point start = Clock::now();
    const bool limited = timeLimitSeconds > 0.0;
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeLimitSeconds));
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot start " + command.front() + ".");
    if (child == 0)
    {
        // Only standard output is redirected; both pipe ends are then closed so the child keeps
        // just its stdout copy.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails. 127 is the shell's code for a command not found, and
        // _exit leaves the copied stdio buffers unflushed.
        _exit(127);
    }
    // The parent closes its write end, so read returns 0 once the child's copy is closed too.
    close(output[1]);
    ChildRun run;
    char buffer[4096];
    for (;;)
    {
        pollfd readable = {output[0], POLLIN, 0};
        // After the kill, poll is skipped and read waits for the pipe to end. A poll error (-1) is
        // not taken as a timeout.
        if (!run.timedOut && poll(&readable, 1, millisecondsLeft(limited, deadline)) == 0)
        {
            // Killed, the child closes its end and the reads below end.
            kill(child, SIGKILL);
            run.timedOut = true;
        }
        const ssize_t read = ::read(output[0], buffer, sizeof buffer);
        if (read <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(read));
    }
    close(output[0]);
    int status = 0;
    rusage usage = {};
    // wait4 reaps the child and fills in its resource usage; on Linux ru_maxrss is in kibibytes.
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A child ended by a signal, the kill above included, reports -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakResidentKiB = usage.ru_maxrss;
    return run;
}

bool isProgramAvailable(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    // Empty PATH entries are skipped: with PATH "/usr/bin::/bin" only /usr/bin/x and /bin/x are
    // checked for x.
    while (std::getline(folders, folder, ':'))
    {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

} }
