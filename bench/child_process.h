#pragma once

#include <string>
#include <vector>

namespace veltra { namespace bench {

// What a finished child process left: its standard output, its exit status,
// the wall-clock seconds from start to exit and its peak resident memory as
// wait4 reports it (which counts the memory of the process that started it:
// see peak_memory.h).
struct ChildRun
{
    std::string output;
    int exitStatus = -1;
    double seconds = 0.0;
    long peakResidentKiB = 0;
    // The child outlived its time limit and was killed.
    bool timedOut = false;
};

// Runs a program (looked up in PATH) with its arguments and waits for it;
// its standard error goes where ours goes. A child still running after
// `timeLimitSeconds` (when positive) is killed. Throws std::runtime_error
// when it cannot be started.
ChildRun runChild(const std::vector<std::string>& command, double timeLimitSeconds = 0.0);

// True when `program` names an executable in PATH (or is a path to one).
bool isProgramAvailable(const std::string& program);

} }
