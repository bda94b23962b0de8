#include "options.h"

#include <speech-host/voice_tokens.h>

#include <sapi/platform/wide_string.h>

#include <cmath>
#include <locale>
#include <sstream>

namespace veltra {

namespace {

// The speed factors --rate takes. The synthesiser holds a whole chunk of
// speech in memory, and its length grows with the factor's inverse (at
// 0.0001 one word takes minutes and hundreds of megabytes); well before ten
// times faster every sound is down to its shortest (one frame a state), so
// a larger factor changes nothing.
const double kSlowestRate = 0.1;
const double kFastestRate = 10.0;

std::string rate(const std::string& option, const std::string& text)
{
    const double factor = readNumber(option, text);
    if (factor < kSlowestRate || factor > kFastestRate)
        throw UsageError("option " + option + " needs a speed factor from 0.1 to 10, not '" + text + "'");
    return text;
}

// The pipeline that ends in the labels --dump labels prints.
const char* const kLabelPipeline = "TextToLabs";
// The pipeline that ends in speech.
const char* const kSpeechPipeline = "TextToSpeech";

// What speech needs: a text, and the pipeline that ends in speech.
void checkSpeech(const Options& options)
{
    if (!options.tokensFile.empty())
        throw UsageError("--tokens needs --dump: speech is made from text");
    if (options.pipeline != kSpeechPipeline)
        throw UsageError("speech needs the " + std::string(kSpeechPipeline) + " pipeline; give --dump to see what " +
                         options.pipeline + " makes");
}

// The words dump watches speech being made: the same needs, and no --trace,
// which takes the engine's diagnostics for itself.
void checkWordDump(const Options& options)
{
    if (!options.tokensFile.empty())
        throw UsageError("--dump words reads text, not --tokens");
    if (options.pipeline != kSpeechPipeline)
        throw UsageError("--dump words runs the " + std::string(kSpeechPipeline) + " pipeline, not " +
                         options.pipeline);
    if (options.trace)
        throw UsageError("--trace cannot be combined with --dump words");
}

// The volumes --volume takes: the host's volume, where 0 would leave the
// volume as it was instead of silencing it.
const long long kQuietestVolume = 1;
const long long kFullVolume = 100;

// What the options say together: one input at most, speech or a dump, the
// pipeline a dump of labels needs, and the engine object for --volume.
void completeCombination(Options& options, bool pipelineGiven, bool volumeGiven)
{
    if (volumeGiven && !speaksThroughEngineObject(options))
        throw UsageError("--volume works through the engine object only, not with --engine-only, --morph, --trace or "
                         "--dump");
    if (!options.tokensFile.empty() && (!options.words.empty() || !options.textFile.empty()))
        throw UsageError("--tokens cannot be combined with TEXT or -f");
    if (options.dump == DumpKind::None)
    {
        checkSpeech(options);
        return;
    }
    if (!options.output.empty())
        throw UsageError("-o writes speech and cannot be combined with --dump");
    if (options.dump == DumpKind::Words)
    {
        checkWordDump(options);
        return;
    }
    if (options.dump != DumpKind::Labels)
        return;
    if (pipelineGiven && options.pipeline != kLabelPipeline)
        throw UsageError("--dump labels runs the " + std::string(kLabelPipeline) + " pipeline, not " + options.pipeline);
    options.pipeline = kLabelPipeline;
}

}

// Rate and pitch go into the engine as text, which it reads as a number in
// the classic locale. Only text it reads whole as a finite number gets
// there, so that it never quietly reads something else ("0x10", "nan" and
// "1e999" are refused), and the user is told which option was wrong.
double readNumber(const std::string& option, const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> std::noskipws >> value;
    if (!stream || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        throw UsageError("option " + option + " needs a number, not '" + text + "'");
    return value;
}

const char* usageLine()
{
    return "usage: veltra-say [--db PATH] [--lang ru|be | --voice NAME] [--pipeline NAME] [--punct] [--morph] "
           "[--rate F] [--pitch F] [--volume P] [--engine-only] [--dump tokens|labels|words | -o FILE.wav|-] "
           "[-f FILE | --tokens FILE] [--verbose] [--trace] [TEXT...]";
}

const char* helpText()
{
    return "Speech goes through the engine object as a speech-API host speaks: numbers, symbols, abbreviations,\n"
           "the user dictionary and sentence cutting of the front-end, 48000 Hz output. --engine-only speaks with\n"
           "the engine alone, at the voice's own frequency; --dump tokens|labels, --tokens, --pipeline, --morph and\n"
           "--trace act on the engine alone and so select it too.\n"
           "  --dump words  one line per sentence handed to the engine: its words after stress placement, each\n"
           "                stressed vowel followed by U+0301 (through the engine object unless --engine-only)\n"
           "  --voice NAME  'Veltra Russian' or 'Veltra Belarussian' (instead of --lang)\n"
           "  --rate F      speed factor, 0.1..10; through the engine object it becomes the host's rate -10..10\n"
           "                (0.5..1 in steps of 0.05, 1..3 in steps of 0.2; slower or faster clamps to 0.5 or 3)\n"
           "  --pitch F     semitones; through the engine object in steps of 2/3, clamped to -6.67..6.67\n"
           "  --volume P    percent of full volume, 1..100 (engine object only)";
}

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    bool onlyText = false;
    bool pipelineGiven = false;
    bool languageGiven = false;
    bool volumeGiven = false;
    std::string voiceName;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& a = arguments[i];
        if (onlyText || a.empty() || a[0] != '-' || a == "-")
        {
            options.words.push_back(a);
        }
        else if (a == "--")
        {
            onlyText = true;
        }
        else if (a == "--db")
        {
            options.database = optionValue(arguments, i);
        }
        else if (a == "--lang")
        {
            options.language = optionValue(arguments, i);
            languageGiven = true;
            if (options.language != "ru" && options.language != "be")
                throw UsageError("unknown language '" + options.language + "' (use ru or be)");
        }
        else if (a == "--voice")
        {
            voiceName = optionValue(arguments, i);
            if (voiceName.empty())
                throw UsageError("option --voice needs a voice name");
        }
        else if (a == "--volume")
        {
            options.volume = static_cast<int>(integerOption(a, optionValue(arguments, i), kQuietestVolume, kFullVolume));
            volumeGiven = true;
        }
        else if (a == "--engine-only")
        {
            options.engineOnly = true;
        }
        else if (a == "--pipeline")
        {
            options.pipeline = optionValue(arguments, i);
            pipelineGiven = true;
        }
        else if (a == "--punct")
        {
            options.speakPunctuation = true;
        }
        else if (a == "--morph")
        {
            options.morphology = true;
        }
        else if (a == "--rate")
        {
            options.rate = rate(a, optionValue(arguments, i));
        }
        else if (a == "--pitch")
        {
            options.pitch = optionValue(arguments, i);
            readNumber(a, options.pitch);
        }
        else if (a == "--dump")
        {
            const std::string& kind = optionValue(arguments, i);
            if (kind == "tokens")
                options.dump = DumpKind::Tokens;
            else if (kind == "labels")
                options.dump = DumpKind::Labels;
            else if (kind == "words")
                options.dump = DumpKind::Words;
            else
                throw UsageError("unknown dump kind '" + kind + "' (use tokens, labels or words)");
        }
        else if (a == "-o")
        {
            options.output = optionValue(arguments, i);
            if (options.output.empty())
                throw UsageError("option -o needs a file name (- for standard output)");
        }
        else if (a == "-f")
        {
            options.textFile = optionValue(arguments, i);
        }
        else if (a == "--tokens")
        {
            options.tokensFile = optionValue(arguments, i);
            if (options.tokensFile.empty())
                throw UsageError("option --tokens needs a file name (- for standard input)");
        }
        else if (a == "--verbose")
        {
            options.verbose = true;
        }
        else if (a == "--trace")
        {
            options.trace = true;
        }
        else if (a == "-h" || a == "--help")
        {
            options.help = true;
        }
        else
        {
            throw UsageError("unknown option " + a);
        }
    }
    options.voice = chooseVoice(voiceName, options.language, languageGiven);
    options.language = sapi::platform::WideToUtf8(tokenValue(*options.voice, L"Lang"));
    completeCombination(options, pipelineGiven, volumeGiven);
    return options;
}

bool speaksThroughEngineObject(const Options& options)
{
    const bool speechPath = options.dump == DumpKind::None || options.dump == DumpKind::Words;
    return speechPath && !options.engineOnly && !options.morphology && !options.trace;
}

}
