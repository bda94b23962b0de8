#pragma once

#include <string>
#include <vector>

namespace veltra { namespace test {

// What one run of a command-line tool gave back.
struct ToolResult
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments`, feeding `input` on standard input, and
// collects its exit status and both output streams. A signal shows as
// status 128 + its number; a run longer than five minutes is stopped by
// SIGALRM.
ToolResult runTool(const std::string& program, const std::vector<std::string>& arguments, const std::string& input = "");

// Runs `program` with a pseudo-terminal as its standard input, output and
// error: `out` holds all it wrote to the terminal (with the terminal's line
// ends, CR LF), `err` stays empty. Same time limit as runTool.
ToolResult runToolOnTerminal(const std::string& program, const std::vector<std::string>& arguments);

// The whole contents of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// The lines of a text, without their line breaks.
std::vector<std::string> linesOf(const std::string& text);

} }
