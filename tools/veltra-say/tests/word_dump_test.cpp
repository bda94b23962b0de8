#include "fixture_say.h"

#include "../word_dump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace veltra;
using namespace veltra::test;

TEST(WordDumpTest, StressMarkFollowsTheStressedLetter)
{
    const struct
    {
        const char* word;
        std::size_t stress;
        const char* marked;
    } cases[] = {
        {"мама", 1, "ма\u0301ма"},
        {"ёлка", 0, "ё\u0301лка"},
        {"шли", 2, "шли\u0301"},
        // A stress beyond the word leaves it as it is.
        {"кот", 3, "кот"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markStress(c.word, c.stress), c.marked) << c.word;
}

// Through the engine object the front-end cuts the text into sentences, and
// each sentence the engine gets is a line; the engine alone gets the text as
// one run, one line.
TEST(WordDumpTest, OneLinePerSentenceHandedToTheEngine)
{
    const std::string text = "Молоко и книгами. Ёлка!";
    const ToolResult object = say({"--dump", "words", text});
    EXPECT_EQ(object.status, 0) << object.err;
    EXPECT_EQ(object.out, "моло\u0301ко и\u0301 кни\u0301гами\nё\u0301лка\n");

    const ToolResult engine = say({"--engine-only", "--dump", "words", text});
    EXPECT_EQ(engine.status, 0) << engine.err;
    EXPECT_EQ(engine.out, "моло\u0301ко и\u0301 кни\u0301гами ё\u0301лка\n");
}

TEST(WordDumpTest, NeedsTextAndTheSpeechPipeline)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--dump", "words", "--tokens", "-"}, "--dump words reads text, not --tokens"},
        {{"--dump", "words", "--pipeline", "TextToPhrases", "да"}, "--dump words runs the TextToSpeech pipeline, not TextToPhrases"},
        {{"--dump", "words", "-o", "out.wav", "да"}, "-o writes speech and cannot be combined with --dump"},
        {{"--dump", "words", "--trace", "да"}, "--trace cannot be combined with --dump words"},
    };
    for (const auto& c : cases)
    {
        const ToolResult result = say(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}
