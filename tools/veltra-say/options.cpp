#include "options.h"

#include <cstdlib>

namespace veltra {

namespace {

// The value after an option that takes one.
const std::string& valueOf(const std::vector<std::string>& arguments, std::size_t& i)
{
    if (i + 1 >= arguments.size())
        throw UsageError("option " + arguments[i] + " needs a value");
    return arguments[++i];
}

// Rate and pitch go into the engine as text; reject what is not a number here,
// where the user can be told which option was wrong.
std::string number(const std::string& option, const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw UsageError("option " + option + " needs a number, not '" + text + "'");
    return text;
}

// The pipeline that ends in the labels --dump labels prints.
const char* const kLabelPipeline = "TextToLabs";

// What the options say together: one input at most, and the pipeline a
// dump of labels needs.
void completeCombination(Options& options, bool pipelineGiven)
{
    if (!options.tokensFile.empty() && (!options.words.empty() || !options.textFile.empty()))
        throw UsageError("--tokens cannot be combined with TEXT or -f");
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
           "[--rate F] [--pitch F] [--dump tokens|labels] [-o FILE.wav] [-f FILE | --tokens FILE] [--verbose] [TEXT...]";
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
            options.rate = number(a, valueOf(arguments, i));
        }
        else if (a == "--pitch")
        {
            options.pitch = number(a, valueOf(arguments, i));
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
