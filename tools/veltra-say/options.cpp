#include "options.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace veltra {

namespace {

// The value after an option that takes one.
const std::string& valueOf(const std::vector<std::string>& arguments, std::size_t& i)
{
    if (i + 1 >= arguments.size())
        throw UsageError("option " + arguments[i] + " needs a value");
    return arguments[++i];
}

// Rate and pitch go into the engine as text, which it reads as a number in
// the classic locale. Only text it reads whole as a finite number gets
// there, so that it never quietly reads something else ("0x10", "nan" and
// "1e999" are refused), and the user is told which option was wrong.
double number(const std::string& option, const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> std::noskipws >> value;
    if (!stream || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        throw UsageError("option " + option + " needs a number, not '" + text + "'");
    return value;
}

// The speed factors --rate takes. The synthesiser holds a whole chunk of
// speech in memory, and its length grows with the factor's inverse (at
// 0.0001 one word takes minutes and hundreds of megabytes); well before ten
// times faster every sound is down to its shortest (one frame a state), so
// a larger factor changes nothing.
const double kSlowestRate = 0.1;
const double kFastestRate = 10.0;

std::string rate(const std::string& option, const std::string& text)
{
    const double factor = number(option, text);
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

// What the options say together: one input at most, speech or a dump, and
// the pipeline a dump of labels needs.
void completeCombination(Options& options, bool pipelineGiven)
{
    if (!options.tokensFile.empty() && (!options.words.empty() || !options.textFile.empty()))
        throw UsageError("--tokens cannot be combined with TEXT or -f");
    if (options.dump == DumpKind::None)
    {
        checkSpeech(options);
        return;
    }
    if (!options.output.empty())
        throw UsageError("-o writes speech and cannot be combined with --dump");
    if (options.dump != DumpKind::Labels)
        return;
    if (pipelineGiven && options.pipeline != kLabelPipeline)
        throw UsageError("--dump labels runs the " + std::string(kLabelPipeline) + " pipeline, not " + options.pipeline);
    options.pipeline = kLabelPipeline;
}

}

const char* usageLine()
{
    return "usage: veltra-say [--db PATH] [--lang ru|be] [--pipeline NAME] [--punct] [--morph] "
           "[--rate F] [--pitch F] [--dump tokens|labels | -o FILE.wav|-] [-f FILE | --tokens FILE] [--verbose] [--trace] "
           "[TEXT...]";
}

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    bool onlyText = false;
    bool pipelineGiven = false;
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
            options.database = valueOf(arguments, i);
        }
        else if (a == "--lang")
        {
            options.language = valueOf(arguments, i);
            if (options.language != "ru" && options.language != "be")
                throw UsageError("unknown language '" + options.language + "' (use ru or be)");
        }
        else if (a == "--pipeline")
        {
            options.pipeline = valueOf(arguments, i);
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
            options.rate = rate(a, valueOf(arguments, i));
        }
        else if (a == "--pitch")
        {
            options.pitch = valueOf(arguments, i);
            number(a, options.pitch);
        }
        else if (a == "--dump")
        {
            const std::string& kind = valueOf(arguments, i);
            if (kind == "tokens")
                options.dump = DumpKind::Tokens;
            else if (kind == "labels")
                options.dump = DumpKind::Labels;
            else
                throw UsageError("unknown dump kind '" + kind + "' (use tokens or labels)");
        }
        else if (a == "-o")
        {
            options.output = valueOf(arguments, i);
            if (options.output.empty())
                throw UsageError("option -o needs a file name (- for standard output)");
        }
        else if (a == "-f")
        {
            options.textFile = valueOf(arguments, i);
        }
        else if (a == "--tokens")
        {
            options.tokensFile = valueOf(arguments, i);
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
    completeCombination(options, pipelineGiven);
    return options;
}

}
