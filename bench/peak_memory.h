#pragma once

#include <string>
#include <vector>

namespace veltra { namespace bench {

// Peak resident memory of a process of its own.
//
// A child's peak as wait4 reports it is no use when the child is started
// by a large process: Linux counts the memory it had as a fork of its
// parent into its peak, and keeps that peak across exec. So a child of the
// bench tells its own peak, and another program's peak is taken by a small
// process between the bench and the program.

// This process's peak resident memory since it started its program
// (VmHWM); 0 when it cannot be read.
long ownPeakResidentKiB();

// Runs the command as the small process in between: runs it, prints its
// seconds and its peak resident memory as figure lines ("seconds",
// "peak_resident_kib") and returns its exit status.
int reportProgramPeak(const std::vector<std::string>& command);

} }
