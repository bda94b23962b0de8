/*
 * Turns the host's argument vector into HostOptions in one pass. A positional argument becomes the
 * script, and each option either sets a flag or takes the next argument through optionValue or
 * integerOption, with ranges checked as it is read. The voice is chosen only after the loop, once
 * it is known whether --voice and --lang were both given, and checkComplete then requires the
 * output and the script unless help was asked for.
 */
#include "host_options.h"

#include <speech-host/speech_output_file.h>
#include <speech-host/voice_tokens.h>

#include <limits>

namespace veltra {

namespace {

// The host's rate and volume, as the speech API gives them.
constexpr long long kMinRate = -10;
constexpr long long kMaxRate = 10;
constexpr long long kMaxVolume = 100;

// The message names arguments[i - 1], the argument just before the value's index.
const std::string& nonEmptyValue(const std::vector<std::string>& arguments, std::size_t& i, const char* what)
{
    const std::string& value = optionValue(arguments, i);
    if (value.empty())
        throw UsageError("option " + arguments[i - 1] + " needs " + what);
    return value;
}

unsigned chunkCount(const std::vector<std::string>& arguments, std::size_t& i)
{
    // The option's name is taken at index i before optionValue is called with i.
    const std::string& option = arguments[i];
    // Bounded by the largest unsigned, so the cast back cannot truncate.
    return static_cast<unsigned>(
        integerOption(option, optionValue(arguments, i), 0, std::numeric_limits<unsigned>::max()));
}

void checkComplete(const HostOptions& options)
{
    // With --help the other requirements are waived, though the voice has already been chosen by
    // then and can still throw.
    if (options.help)
        return;
    if (options.output.empty())
        throw UsageError("give the WAV file with -o FILE.wav (- for standard output)");
    if (options.script.empty())
        throw UsageError("give the fragment script (- for standard input)");
    // Both would share standard output, so the WAV bytes and the event lines would be mixed.
    if (options.output == SpeechOutputFile::kStandardOutput && options.events == SpeechOutputFile::kStandardOutput)
        throw UsageError("-o - and --events - cannot both use standard output");
}

}

const char* hostUsage()
{
    return "usage: veltra-host [--db PATH] [--voice NAME | --lang ru|be] [--punct] [--no-bookmarks] [--abort-after N]\n"
           "                   [--site-rate R] [--site-volume V] [--change-after N] [--events FILE|-] [--verbose]\n"
           "                   -o FILE.wav|- SCRIPT|-";
}

const char* hostHelp()
{
    return "Speaks a fragment script through the engine object, as a speech-API host does, into a 48 kHz WAV file.\n"
           "Script: one directive a line (blank lines and lines starting with # are skipped):\n"
           "  text TEXT | spell TEXT | bookmark NAME | silence MS | rate N | pitch N | volume 0..100\n"
           "The site: --no-bookmarks (no interest in bookmarks), --abort-after N (abort once N chunks are written),\n"
           "--site-rate R (-10..10) and --site-volume V (0..100), pending from --change-after N written chunks on.\n"
           "--events writes every event received as a line: KIND TAB AUDIO-OFFSET TAB WPARAM TAB TEXT.";
}

HostOptions parseHostOptions(const std::vector<std::string>& arguments)
{
    HostOptions options;
    std::string voiceName;
    // The language used when neither --voice nor --lang is given, which picks the voice whose Lang
    // is "ru".
    std::string language = "ru";
    bool languageGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& a = arguments[i];
        // A lone "-", an empty argument or anything not starting with '-' is positional; an empty
        // one is refused only after the check for a second script.
        if (a == "-" || a.empty() || a[0] != '-')
        {
            if (!options.script.empty())
                throw UsageError("one script only, not '" + options.script + "' and '" + a + "'");
            if (a.empty())
                throw UsageError("the script needs a file name (- for standard input)");
            options.script = a;
        }
        else if (a == "--db")
            options.database = nonEmptyValue(arguments, i, "a file name");
        else if (a == "--voice")
            voiceName = nonEmptyValue(arguments, i, "a voice name");
        else if (a == "--lang")
        {
            // languageGiven is set before the check, and an empty value is refused as an unknown
            // language.
            language = optionValue(arguments, i);
            languageGiven = true;
            if (language != "ru" && language != "be")
                throw UsageError("unknown language '" + language + "' (use ru or be)");
        }
        else if (a == "--punct")
            options.speakPunctuation = true;
        else if (a == "--no-bookmarks")
            options.actions.bookmarks = false;
        else if (a == "--abort-after")
            options.actions.abortAfterChunks = chunkCount(arguments, i);
        else if (a == "--change-after")
            options.actions.changeAfterChunks = chunkCount(arguments, i);
        else if (a == "--site-rate")
            options.actions.rate = static_cast<sapi::platform::LONG>(integerOption(a, optionValue(arguments, i), kMinRate, kMaxRate));
        else if (a == "--site-volume")
            options.actions.volume = static_cast<sapi::platform::USHORT>(integerOption(a, optionValue(arguments, i), 0, kMaxVolume));
        else if (a == "--events")
            options.events = nonEmptyValue(arguments, i, "a file name (- for standard output)");
        else if (a == "-o")
            options.output = nonEmptyValue(arguments, i, "a file name (- for standard output)");
        else if (a == "--verbose")
            options.verbose = true;
        else if (a == "-h" || a == "--help")
            options.help = true;
        else
            throw UsageError("unknown option " + a);
    }
    // Done after the loop, so the order of --voice and --lang does not matter, and it runs even
    // when --help was given.
    options.voice = chooseVoice(voiceName, language, languageGiven);
    checkComplete(options);
    return options;
}

}
