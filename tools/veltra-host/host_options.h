#pragma once

#include <speech-host/command_line.h>
#include <speech-host/recording_site.h>

#include <sapi/voice_token.h>

#include <memory>
#include <string>
#include <vector>

namespace veltra {

struct HostOptions
{
    std::string database;  // empty: the database beside the build's tools
    std::shared_ptr<sapi::VoiceToken> voice;  // --voice or --lang; "Veltra Russian" by default
    bool speakPunctuation = false;
    SiteActions actions;
    std::string events;  // --events: where the events go ("-": standard output); empty: nowhere
    std::string output;  // -o: the WAV file ("-": standard output)
    std::string script;  // the fragment script ("-": standard input)
    bool verbose = false;
    bool help = false;
};

// Parses argv (without the program name). Throws UsageError, also when -o
// or the script is missing or both outputs are standard output.
HostOptions parseHostOptions(const std::vector<std::string>& arguments);

// The usage lines, and what --help adds to them.
const char* hostUsage();
const char* hostHelp();

}
