/*
 * Runs a program as a child process whose standard input, output and error are files in a fresh
 * temporary folder, then returns its exit status and both outputs and deletes the files. The order
 * matters: the input file is written before fork, the child redirects its streams before exec, and
 * the parent reads the output files only after waitpid. linesOf splits such output into lines.
 */
#include "tool_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veltra { namespace test {

namespace {

// Five minutes, enforced in the child through alarm.
const unsigned kTimeLimitSeconds = 300;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream(path, std::ios::binary) << data;
}

}

ToolResult runTool(const std::string& program, const std::vector<std::string>& arguments, const std::string& input)
{
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
    char folder[] = "/tmp/veltra-tool-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a temporary folder");
    const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    writeFile(in, input);

    const pid_t child = fork();
    if (child == 0)
    {
        // If a stream cannot be redirected the child leaves with 127 through _exit, which skips
        // the exit handlers and stream flushing it inherited from the parent.
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) || !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        // A tool that hangs is stopped (the alarm survives exec) and shows
        // as status 128 + SIGALRM instead of blocking the test run.
        alarm(kTimeLimitSeconds);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv returns only on failure, which also ends the child with 127.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);

    ToolResult result;
    // A normal exit gives its code; a death by signal gives 128 plus the signal number.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(out);
    result.err = readFile(err);
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder);
    return result;
}

// getline drops each '\n'; a last line without one still counts, and a trailing '\n' adds no empty
// line, so "a\n\nb" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} }
