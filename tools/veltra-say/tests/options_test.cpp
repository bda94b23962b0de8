#include "../options.h"

#include <gtest/gtest.h>

using namespace veltra;

TEST(Options, ParsesEveryOptionAndKeepsTextWords)
{
    const Options o = parseOptions({"--db", "x.db", "--lang", "be", "--pipeline", "TextToPhrases", "--punct", "--morph",
                                    "--rate", "1.5", "--pitch", "-2", "--dump", "tokens", "-o", "a.wav", "--verbose",
                                    "Добры", "дзень", "--", "--not-an-option"});
    EXPECT_EQ(o.database, "x.db");
    EXPECT_EQ(o.language, "be");
    EXPECT_EQ(o.pipeline, "TextToPhrases");
    EXPECT_TRUE(o.speakPunctuation);
    EXPECT_TRUE(o.morphology);
    EXPECT_EQ(o.rate, "1.5");
    EXPECT_EQ(o.pitch, "-2");
    EXPECT_EQ(o.dump, DumpKind::Tokens);
    EXPECT_EQ(o.output, "a.wav");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.words, (std::vector<std::string>{"Добры", "дзень", "--not-an-option"}));

    const Options defaults = parseOptions({});
    EXPECT_EQ(defaults.language, "ru");
    EXPECT_EQ(defaults.pipeline, "TextToSpeech");
    EXPECT_EQ(defaults.dump, DumpKind::None);
}

TEST(Options, RejectsWhatItCannotUse)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--lang", "en"}, {"--dump", "audio"}, {"--rate", "fast"}, {"--pitch", ""}, {"--db"}, {"-f"},
        {"--tokens"}, {"--tokens", ""},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments.front();
}

TEST(Options, TokensReplaceTheText)
{
    EXPECT_EQ(parseOptions({"--tokens", "-"}).tokensFile, "-");
    EXPECT_EQ(parseOptions({"--tokens", "in.tsv", "--dump", "tokens"}).tokensFile, "in.tsv");
    const std::vector<std::vector<std::string>> together = {
        {"--tokens", "-", "text"}, {"--tokens", "-", "-f", "text.txt"}, {"-f", "text.txt", "--tokens", "in.tsv"},
        {"text", "--tokens", "-"}, {"--tokens", "-", "--", "-"},
    };
    for (const auto& arguments : together)
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments.back();
}

TEST(Options, LabelsRunTheLabelPipeline)
{
    EXPECT_EQ(parseOptions({"--dump", "labels"}).pipeline, "TextToLabs");
    EXPECT_EQ(parseOptions({"--pipeline", "TextToLabs", "--dump", "labels"}).pipeline, "TextToLabs");
    EXPECT_EQ(parseOptions({"--dump", "labels", "--pipeline", "TextToLabs"}).pipeline, "TextToLabs");
    EXPECT_THROW(parseOptions({"--pipeline", "TextToPhrases", "--dump", "labels"}), UsageError);
    EXPECT_THROW(parseOptions({"--dump", "labels", "--pipeline", "TextToSpeech"}), UsageError);
    EXPECT_EQ(parseOptions({"--dump", "tokens"}).pipeline, "TextToSpeech");
}
