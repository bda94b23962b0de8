#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace veltra {

// A command line the tool cannot act on: reported with a usage line, exit 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class DumpKind
{
    None,
    Tokens,
    Labels
};

struct Options
{
    std::string database;  // empty: the database beside the build's tools
    std::string language = "ru";
    std::string pipeline = "TextToSpeech";
    bool speakPunctuation = false;
    bool morphology = false;
    std::string rate;      // empty: the engine's default
    std::string pitch;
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
// TextToSpeech pipeline, and -o names where speech goes, not a dump.
Options parseOptions(const std::vector<std::string>& arguments);

const char* usageLine();

}
