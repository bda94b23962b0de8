// veltra-host: speaks a fragment script through the engine object exactly as
// a speech-API host does, and writes the audio as a WAV file and the events
// it received as text. Its interface is a contract for scripts and tests.
#include "event_lines.h"
#include "host_options.h"

#include <speech-host/engine_log_route.h>
#include <speech-host/engine_object_host.h>
#include <speech-host/fragment_list.h>
#include <speech-host/fragment_script.h>

#include <sapi/platform/speech_records.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace veltra;

// The name that stands for standard input or output.
const char* const kStandardStream = "-";

std::string readScript(const std::string& path)
{
    std::ostringstream text;
    if (path == kStandardStream)
    {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw UsageError("cannot read the script '" + path + "'");
    text << file.rdbuf();
    return text.str();
}

// Writes the event lines to the file or, for "-", to standard output (through
// the C stream: std::cout carries the engine's log, see EngineLogRoute).
void writeEvents(const std::string& path, const std::string& lines)
{
    if (path == kStandardStream)
    {
        if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0)
            throw std::runtime_error(std::string("cannot write the events to standard output: ") + std::strerror(errno));
        return;
    }
    std::ofstream file(path, std::ios::binary);
    file << lines;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write the events to '" + path + "'");
}

}

int main(int argc, char** argv)
{
    HostOptions options;
    std::vector<ScriptFragment> fragments;
    try
    {
        options = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::cout << hostUsage() << "\n" << hostHelp() << "\n";
            return 0;
        }
        if (options.database.empty())
            options.database = defaultDatabasePath();
        if (access(options.database.c_str(), R_OK) != 0)
            throw UsageError("cannot read the resource database '" + options.database + "'");
        fragments = parseFragmentScript(readScript(options.script));
        if (fragments.empty())
            throw UsageError("the script has no fragment to speak");
    }
    catch (const ScriptError& e)
    {
        std::cerr << "veltra-host: script " << e.what() << "\n";
        return 2;
    }
    catch (const UsageError& e)
    {
        std::cerr << "veltra-host: " << e.what() << "\n" << hostUsage() << "\n";
        return 2;
    }

    EngineLogRoute::install(options.verbose);
    try
    {
        EngineObjectHost host(options.database, options.voice);
        const FragmentList list(std::move(fragments));
        const sapi::platform::DWORD flags = options.speakPunctuation ? sapi::platform::SPF_NLP_SPEAK_PUNC : 0;
        const std::vector<ReceivedEvent> events = speakIntoWav(host, flags, list, options.actions, options.output);
        if (!options.events.empty())
            writeEvents(options.events, eventLines(events));
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "veltra-host: " << e.what() << "\n";
        return 1;
    }
}
