#include "tool_runner.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veltra { namespace test {

namespace {

const unsigned kTimeLimitSeconds = 300;

// Replaces the (forked) process by `program`, which a hang cannot keep
// running for ever: the alarm survives exec, and a stopped tool shows as
// status 128 + SIGALRM instead of blocking the test run.
[[noreturn]] void execWithTimeLimit(const std::string& program, const std::vector<std::string>& arguments)
{
    alarm(kTimeLimitSeconds);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// The exit status of the child; a signal shows as 128 + its number.
int waitForExit(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream(path, std::ios::binary) << data;
}

}

ToolResult runTool(const std::string& program, const std::vector<std::string>& arguments, const std::string& input)
{
    char folder[] = "/tmp/veltra-tool-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a temporary folder");
    const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    writeFile(in, input);

    const pid_t child = fork();
    if (child == 0)
    {
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) || !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        execWithTimeLimit(program, arguments);
    }
    ToolResult result;
    result.status = waitForExit(child);
    result.out = readFile(out);
    result.err = readFile(err);
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder);
    return result;
}

ToolResult runToolOnTerminal(const std::string& program, const std::vector<std::string>& arguments)
{
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    if (child == 0)
        execWithTimeLimit(program, arguments);

    // Read while the tool runs, so that it never waits for room on the
    // terminal; the read fails once the tool's side is closed.
    ToolResult result;
    char buffer[4096];
    for (;;)
    {
        const ssize_t size = read(terminal, buffer, sizeof(buffer));
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            break;
        result.out.append(buffer, static_cast<std::size_t>(size));
    }
    close(terminal);
    result.status = waitForExit(child);
    return result;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} }
