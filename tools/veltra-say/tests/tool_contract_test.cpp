// The command-line contract of veltra-say: what scripts and other tools rely on.
#include "fixture_say.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::pipelineTokensFromDump;
using veltra::test::runTool;
using veltra::test::say;
using veltra::test::ToolResult;

namespace {

// A usage error: status 2, a one-line reason, then the usage line.
void expectUsageError(const ToolResult& result, const std::string& reasonFragment)
{
    EXPECT_EQ(result.status, 2);
    // Usage errors print nothing on standard output.
    EXPECT_TRUE(result.out.empty());
    const auto lines = linesOf(result.err);
    // ASSERT_EQ returns only from this helper, so the calling test goes on to its next check.
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_NE(lines[0].find(reasonFragment), std::string::npos) << lines[0];
    // rfind with position 0 only tests for the prefix: the second line must start with "usage:
    // veltra-say".
    EXPECT_EQ(lines[1].rfind("usage: veltra-say", 0), 0u);
}

TEST(ToolContract, UsageErrorsExitWithTwo)
{
    // Each call breaks one rule: an unknown option, language or dump kind, a rate that is not a
    // number, unreadable text or database files; all exit with 2, not with the engine's 1.
    expectUsageError(say({"--frobnicate"}), "unknown option --frobnicate");
    expectUsageError(say({"--lang", "en", "x"}), "unknown language 'en'");
    expectUsageError(say({"--dump", "audio", "x"}), "unknown dump kind 'audio'");
    expectUsageError(say({"--rate", "fast", "x"}), "--rate needs a number");
    expectUsageError(say({"--dump", "tokens", "-f", "/nonexistent/text.txt"}), "cannot read text file");
    // runTool with the tool path passes exactly these arguments, including the missing database.
    expectUsageError(runTool(VELTRA_SAY, {"--db", "/nonexistent/resources.db", "--dump", "tokens", "x"}),
                     "cannot read the resource database");
}

TEST(ToolContract, InvalidUtf8NeverReachesTheEngine)
{
    // The text ends with a lead byte whose continuation byte is missing.
    const std::string broken = "\xD0\x9F\xD1";
    expectUsageError(say({"--dump", "tokens"}, broken), "not valid UTF-8");
    // googletest's TempDir returns the directory with a trailing separator, so the file name is
    // appended directly.
    const std::string path = std::string(::testing::TempDir()) + "veltra-broken.txt";
    std::ofstream(path, std::ios::binary) << "ok \xFF";
    // Offset 3 counts the bytes "ok " before 0xFF, a byte that never occurs in UTF-8.
    expectUsageError(say({"--dump", "tokens", "-f", path}), "first bad byte at offset 3");
}

TEST(ToolContract, HelpPrintsUsage)
{
    const ToolResult result = runTool(VELTRA_SAY, {"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("usage: veltra-say", 0), 0u);
}

TEST(ToolContract, EngineFailureExitsWithOneAndItsMessage)
{
    // A file that is not a database passes the usage checks; the engine rejects it.
    const std::string path = std::string(::testing::TempDir()) + "veltra-not-a-database.db";
    std::ofstream(path, std::ios::binary) << "this is not an SQLite database, only text that is long enough to matter";
    const ToolResult result = runTool(VELTRA_SAY, {"--db", path, "--dump", "tokens", "x"});
    // Status 1 marks an engine failure, kept apart from the usage errors' 2; standard output stays
    // empty.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("veltra-say: "), std::string::npos);
}

TEST(ToolContract, TokenInputProblemsFoundWhileReadingAreUsageErrors)
{
    // "-" reads the tokens from standard input. Format errors in the dump are usage errors
    // carrying the reader's "line N:" message behind "--tokens "; values the engine refuses are
    // covered further down.
    expectUsageError(say({"--dump", "tokens", "--tokens", "-"}, "PhraseStart\nPhraseEnd\nWord\tvalue\n"),
                     "veltra-say: --tokens line 3: leaf without '=': 'value'");
    expectUsageError(say({"--dump", "tokens", "--tokens", "-"}, "Text\tvalue=\\x\n"),
                     "--tokens line 1: unknown escape '\\x'");
    expectUsageError(say({"--dump", "tokens", "--tokens", "-"}, "PhraseStart\nWrod\n"),
                     "--tokens line 2: unknown token type 'Wrod'");
    expectUsageError(say({"--dump", "tokens", "--tokens", "/nonexistent/tokens.tsv"}), "cannot read token file");
    // Token input replaces text input, so TEXT or -f alongside --tokens is refused.
    expectUsageError(say({"--dump", "tokens", "--tokens", "-", "text"}), "--tokens cannot be combined with TEXT or -f");
    // The labels dump needs the TextToLabs pipeline, so asking for it with TextToPhrases is
    // refused.
    expectUsageError(say({"--pipeline", "TextToPhrases", "--dump", "labels", "x"}),
                     "--dump labels runs the TextToLabs pipeline, not TextToPhrases");
}

TEST(ToolContract, TokensFromAFileOrStandardInputRunTheSame)
{
    // One Text token holding "Мир." should behave like passing "Мир." as text.
    const std::string dump = "Text\tvalue=Мир.\n";
    const std::string path = std::string(::testing::TempDir()) + "veltra-tokens.tsv";
    std::ofstream(path, std::ios::binary) << dump;
    const ToolResult fromFile = say({"--pipeline", "TextToPhrases", "--dump", "tokens", "--tokens", path});
    const ToolResult fromInput = pipelineTokensFromDump("TextToPhrases", {}, dump);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    // The file, standard-input and plain-text runs must print identical dumps.
    EXPECT_EQ(fromFile.out, fromInput.out);
    EXPECT_EQ(fromFile.out, say({"--pipeline", "TextToPhrases", "--dump", "tokens", "Мир."}).out);
}

// Field values are the engine's to judge: it fails (status 1, its message,
// nothing on standard output) or drops the token with a warning.
TEST(ToolContract, TokenValuesTheEngineRejectsFailTheRun)
{
    struct Case
    {
        const char* dump;
        const char* message;
    };
    // Each dump parses but carries a value the engine refuses: a misspelt case, missing leaves, a
    // formsList item without "=", a boolean given as "yes", a huge pos and a Lab token; only a
    // fragment of each message is matched.
    const Case failures[] = {
        {"Word\tvalue=дом\tcase=Lowr\tformsList=\n", "veltra-say: isOk"},
        {"Word\tvalue=дом\n", "veltra-say: false"},
        {"Word\tvalue=дом\tcase=Lower\tformsList=[case]\n", "veltra-say: paramKeyValue.size() == 2"},
        {"PhonemicWord\tvalue=дом\tstress=1\tisAgPrimary=yes\n", "veltra-say: false && \"String to bool conversion\""},
        {"StressLmTagStart\tpos=18446744073709551615\n", "veltra-say: isSet()"},
        {"Lab\tp1=x\n", "veltra-say: false && \"LabToken parsing is incomlete.\""},
    };
    for (const Case& c : failures)
    {
        const ToolResult result = pipelineTokensFromDump("MorphSyntagmaDetermination", {}, c.dump);
        EXPECT_EQ(result.status, 1) << c.dump;
        EXPECT_TRUE(result.out.empty()) << c.dump;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }

    // Here the engine drops the tokens instead: status 0, nothing printed, one warning per dropped
    // token.
    const ToolResult dropped = pipelineTokensFromDump(
        "MorphSyntagmaDetermination", {},
        "SyntagmaStart\tcontour=7\tpause=(.)\tcanBeSplitted=True\thasManualSyntMarkup=False\nPhoneme\tvalue=qq\n");
    EXPECT_EQ(dropped.status, 0);
    EXPECT_TRUE(dropped.out.empty());
    EXPECT_NE(dropped.err.find("[WRN][Initial] Can't create syntagma start token with contour: '7'."), std::string::npos);
    EXPECT_NE(dropped.err.find("[WRN][Initial] Can't create phoneme from string: 'qq'."), std::string::npos);
}

// A syntagma start without its end, which only token input can give, ends
// the syntagma walk instead of restarting it for ever.
TEST(ToolContract, AnUnclosedSyntagmaFinishes)
{
    // The dump must come back unchanged, with status 0, from both pipelines, which shows the run
    // comes to an end.
    const std::string unclosed = "SyntagmaStart\tcontour=2\tpause=(.)\tcanBeSplitted=True\thasManualSyntMarkup=False\n";
    for (const char* pipeline : {"MorphSyntagmaDetermination", "TextToMorphSyntagmas"})
    {
        const ToolResult result = pipelineTokensFromDump(pipeline, {}, unclosed);
        EXPECT_EQ(result.status, 0) << pipeline;
        EXPECT_EQ(result.out, unclosed) << pipeline;
    }
}

} // namespace
