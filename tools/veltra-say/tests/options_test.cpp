/*
 * Tests how parseOptions turns an argument list into Options: which values it keeps as written,
 * the defaults, and which inputs or combinations it refuses with UsageError. Later tests feed
 * those parsed options into speaksThroughEngineObject to check when speech goes through the engine
 * object and when it goes to the engine alone. Each call parses a fresh list, so no state carries
 * over between cases.
 */
#include "../options.h"

#include <gtest/gtest.h>

using namespace veltra;

TEST(Options, ParsesEveryOptionAndKeepsTextWords)
{
    // After "--" every argument is a text word, even one that looks like an option. Words before
    // it keep their order, so "--not-an-option" ends up last.
    const Options o = parseOptions({"--db", "x.db", "--lang", "be", "--pipeline", "TextToPhrases", "--punct", "--morph",
                                    "--rate", "1.5", "--pitch", "-2", "--dump", "tokens", "--verbose", "--trace",
                                    "Добры", "дзень", "--", "--not-an-option"});
    EXPECT_EQ(o.database, "x.db");
    EXPECT_EQ(o.language, "be");
    EXPECT_EQ(o.pipeline, "TextToPhrases");
    EXPECT_TRUE(o.speakPunctuation);
    EXPECT_TRUE(o.morphology);
    EXPECT_EQ(o.rate, "1.5");
    EXPECT_EQ(o.pitch, "-2");
    EXPECT_EQ(o.dump, DumpKind::Tokens);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.words, (std::vector<std::string>{"Добры", "дзень", "--not-an-option"}));

    // An empty list must give the defaults, with no text and no output path.
    const Options defaults = parseOptions({});
    EXPECT_EQ(defaults.language, "ru");
    EXPECT_EQ(defaults.pipeline, "TextToSpeech");
    EXPECT_EQ(defaults.dump, DumpKind::None);
    EXPECT_EQ(defaults.output, "");
    EXPECT_FALSE(defaults.trace);
}

TEST(Options, SpeechGoesWhereOTells)
{
    EXPECT_EQ(parseOptions({"-o", "a.wav", "text"}).output, "a.wav");
    // A lone "-" that is not the value of an option is kept as a text word.
    const Options forced = parseOptions({"-o", "-", "-"});
    EXPECT_EQ(forced.output, "-");
    EXPECT_EQ(forced.words, std::vector<std::string>{"-"});
}

// Rate and pitch reach the engine as written, and only what it reads whole
// as a number; the rate only within the speeds the tool takes.
TEST(Options, RateAndPitchAreNumbersTheEngineReadsAlike)
{
    // Values are stored as the exact string given, so "2e0" stays "2e0" and is not rewritten as
    // "2". Rates from 0.1 up to 10 pass.
    for (const char* rate : {"0.1", "1", "1.5", "10", "2e0"})
        EXPECT_EQ(parseOptions({"--rate", rate}).rate, rate);
    for (const char* pitch : {"0", "-2", "3.5", "-24", "1e2"})
        EXPECT_EQ(parseOptions({"--pitch", pitch}).pitch, pitch);
    // Refused: nan and inf, hex forms, overflow such as 1e999, surrounding blanks, a trailing
    // unit, and rates outside 0.1 to 10 (0.09 and 10.5 fail).
    const std::vector<std::vector<std::string>> bad = {
        {"--rate", "nan"}, {"--rate", "inf"}, {"--rate", "0x10"}, {"--rate", "1e999"}, {"--rate", " 1"},
        {"--rate", "1 "},  {"--rate", "0"},   {"--rate", "0.09"}, {"--rate", "-1"},    {"--rate", "10.5"},
        {"--pitch", "nan"}, {"--pitch", "-inf"}, {"--pitch", "0x1p3"}, {"--pitch", "1e400"}, {"--pitch", "2st"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments[0] << " '" << arguments[1] << "'";
}

TEST(Options, RejectsWhatItCannotUse)
{
    // Refused: an unknown option, an unsupported language or dump kind, an empty value, and an
    // option left without its value at the end of the list.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--lang", "en"}, {"--dump", "audio"}, {"--rate", "fast"}, {"--pitch", ""}, {"--db"}, {"-f"},
        {"--tokens"}, {"--tokens", ""}, {"-o"}, {"-o", ""},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments.front();
}

TEST(Options, TokensReplaceTheText)
{
    EXPECT_EQ(parseOptions({"--tokens", "-", "--dump", "tokens"}).tokensFile, "-");
    EXPECT_EQ(parseOptions({"--tokens", "in.tsv", "--dump", "tokens"}).tokensFile, "in.tsv");
    // A tokens file replaces the text, so any text word or -f next to --tokens fails, in either
    // order. A "-" after "--" also counts as text.
    const std::vector<std::vector<std::string>> together = {
        {"--tokens", "-", "text"}, {"--tokens", "-", "-f", "text.txt"}, {"-f", "text.txt", "--tokens", "in.tsv"},
        {"text", "--tokens", "-"}, {"--tokens", "-", "--", "-"},
    };
    for (const auto& arguments : together)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments.back();
}

// Speech is made from a text through the pipeline that ends in speech, and
// -o takes speech only.
TEST(Options, SpeechAndDumpsDoNotMix)
{
    // Without a dump, output is speech. So tokens without --dump fail, a pipeline that does not
    // end in speech fails, and -o fails next to any dump.
    const std::vector<std::vector<std::string>> bad = {
        {"--tokens", "in.tsv"}, {"--pipeline", "TextToPhrases", "text"}, {"--dump", "tokens", "-o", "a.wav"},
        {"-o", "-", "--dump", "labels"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments[0] << " " << arguments[1];
    EXPECT_EQ(parseOptions({"--pipeline", "TextToSpeech", "-o", "a.wav"}).pipeline, "TextToSpeech");
}

TEST(Options, LabelsRunTheLabelPipeline)
{
    // --dump labels switches the default pipeline to TextToLabs whatever the order. Naming any
    // other pipeline next to it is refused, while --dump tokens keeps TextToSpeech.
    EXPECT_EQ(parseOptions({"--dump", "labels"}).pipeline, "TextToLabs");
    EXPECT_EQ(parseOptions({"--pipeline", "TextToLabs", "--dump", "labels"}).pipeline, "TextToLabs");
    EXPECT_EQ(parseOptions({"--dump", "labels", "--pipeline", "TextToLabs"}).pipeline, "TextToLabs");
    EXPECT_THROW(parseOptions({"--pipeline", "TextToPhrases", "--dump", "labels"}), UsageError);
    EXPECT_THROW(parseOptions({"--dump", "labels", "--pipeline", "TextToSpeech"}), UsageError);
    EXPECT_EQ(parseOptions({"--dump", "tokens"}).pipeline, "TextToSpeech");
}

TEST(Options, EngineObjectOptions)
{
    // This full voice name sets the language to "be", as --lang be would.
    const Options o = parseOptions({"--voice", "Veltra Belarussian", "--volume", "40", "-o", "a.wav", "x"});
    ASSERT_NE(o.voice, nullptr);
    EXPECT_EQ(o.language, "be");
    EXPECT_EQ(o.volume, 40);
    EXPECT_FALSE(o.engineOnly);
    EXPECT_TRUE(parseOptions({"--engine-only", "x"}).engineOnly);
    // --lang picks the voice too.
    EXPECT_EQ(o.voice->GetValues(), parseOptions({"--lang", "be"}).voice->GetValues());
    EXPECT_EQ(parseOptions({}).volume, 100);

    // Refused: a partial voice name, --voice together with --lang, and volumes other than whole
    // numbers from 1 to 100. Volume is also refused with any option that takes the engine alone.
    const std::vector<std::vector<std::string>> bad = {
        {"--voice", "Veltra"}, {"--voice", ""}, {"--voice", "Veltra Russian", "--lang", "ru"},
        {"--volume", "0"}, {"--volume", "101"}, {"--volume", "50.5"}, {"--volume", "50", "--engine-only"},
        {"--volume", "50", "--morph"}, {"--volume", "50", "--trace"}, {"--volume", "50", "--dump", "tokens"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments[0] << " " << arguments[1];
}

// Speech goes through the engine object unless an option asks for the engine
// alone.
TEST(Options, SpeechGoesThroughTheEngineObjectUnlessTheEngineAloneIsAskedFor)
{
    struct Case
    {
        std::vector<std::string> arguments;
        bool engineObject;
    };
    // Punctuation, rate, pitch, voice and verbose keep the engine object. Engine-only, morphology,
    // trace and every dump switch to the engine alone.
    const Case cases[] = {
        {{"x"}, true},
        {{"--voice", "Veltra Russian", "--punct", "--rate", "2", "--pitch", "1", "--verbose", "x"}, true},
        {{"--engine-only", "x"}, false},
        {{"--morph", "x"}, false},
        {{"--trace", "x"}, false},
        {{"--dump", "tokens", "x"}, false},
        {{"--dump", "labels", "x"}, false},
        {{"--pipeline", "TextToPhrases", "--dump", "tokens", "x"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speaksThroughEngineObject(parseOptions(c.arguments)), c.engineObject) << c.arguments[0];
}
