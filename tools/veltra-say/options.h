#pragma once

#include <speech-host/command_line.h>

#include <sapi/voice_token.h>

#include <memory>
#include <string>
#include <vector>

namespace veltra {

enum class DumpKind
{
    None,
    Tokens,
    Labels,
    Words
};

struct Options
{
    std::string database;  // empty: the database beside the build's tools
    std::string language = "ru";  // the voice's "Lang"
    // The voice token (--voice, else by --lang): the engine object's voice;
    // its language is `language`.
    std::shared_ptr<sapi::VoiceToken> voice;
    std::string pipeline = "TextToSpeech";
    bool speakPunctuation = false;
    bool morphology = false;
    std::string rate;      // empty: the engine's default
    std::string pitch;
    int volume = 100;      // --volume: percent of full volume (engine object only)
    bool engineOnly = false;  // --engine-only
    DumpKind dump = DumpKind::None;
    std::string output;    // -o: a WAV file ("-": standard output); empty: see speechOutputPath
    std::string textFile;  // -f
    std::string tokensFile;  // --tokens: a token dump instead of a text ("-": standard input)
    bool verbose = false;
    bool trace = false;    // --trace: the aggregator's diagnostics calls on standard error
    bool help = false;
    std::vector<std::string> words;
};

// Parses argv (without the program name). --dump labels selects the
// pipeline that ends in labels. Throws UsageError, also for options that
// cannot go together: speech (no --dump) is made from text through the
// TextToSpeech pipeline, -o names where speech goes, not a dump, and
// --volume needs the engine object.
Options parseOptions(const std::vector<std::string>& arguments);

// Speech and the words dump go through the engine object, as a speech-API
// host speaks (the front-end's text preprocessing, 48 kHz output), unless
// --engine-only asks for the engine alone or an option only the engine path
// has is given: --dump tokens|labels (with --tokens and --pipeline), --morph
// or --trace.
bool speaksThroughEngineObject(const Options& options);

// `text` read whole as a finite decimal number (classic locale); UsageError
// naming `option` otherwise.
double readNumber(const std::string& option, const std::string& text);

const char* usageLine();
// What --help prints after the usage line.
const char* helpText();

}
