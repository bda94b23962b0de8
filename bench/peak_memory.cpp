/*
 * Reads this process's own peak resident memory from its status file, and runs another program as
 * a child to print its seconds and peak as figure lines.
 */
#include "peak_memory.h"

#include "child_process.h"
#include "figure_lines.h"

#include <fstream>
#include <sstream>

namespace veltra { namespace bench {

long ownPeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        std::istringstream fields(line);
        std::string name;
        long kibibytes = 0;
        // Only the line whose first field is "VmHWM:" counts; its number is already in KiB.
        if (fields >> name >> kibibytes && name == "VmHWM:")
            return kibibytes;
    }
    return 0;
}

int reportProgramPeak(const std::vector<std::string>& command)
{
    const ChildRun run = runChild(command);
    printFigureLine("seconds", run.seconds);
    printFigureLine("peak_resident_kib", static_cast<double>(run.peakResidentKiB));
    return run.exitStatus;
}

} }
