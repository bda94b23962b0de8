// The command-line contract of veltra-say: what scripts and other tools rely on.
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using veltra::test::linesOf;
using veltra::test::runTool;
using veltra::test::ToolResult;

namespace {

ToolResult say(std::vector<std::string> arguments, const std::string& input = "")
{
    arguments.insert(arguments.begin(), {"--db", VELTRA_FIXTURE_DB});
    return runTool(VELTRA_SAY, arguments, input);
}

// A usage error: status 2, a one-line reason, then the usage line.
void expectUsageError(const ToolResult& result, const std::string& reasonFragment)
{
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    const auto lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_NE(lines[0].find(reasonFragment), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("usage: veltra-say", 0), 0u);
}

TEST(ToolContract, UsageErrorsExitWithTwo)
{
    expectUsageError(say({"--frobnicate"}), "unknown option --frobnicate");
    expectUsageError(say({"--lang", "en", "x"}), "unknown language 'en'");
    expectUsageError(say({"--dump", "audio", "x"}), "unknown dump kind 'audio'");
    expectUsageError(say({"--rate", "fast", "x"}), "--rate needs a number");
    expectUsageError(say({"--dump", "tokens", "-f", "/nonexistent/text.txt"}), "cannot read text file");
    expectUsageError(runTool(VELTRA_SAY, {"--db", "/nonexistent/resources.db", "--dump", "tokens", "x"}),
                     "cannot read the resource database");
}

TEST(ToolContract, InvalidUtf8NeverReachesTheEngine)
{
    const std::string broken = "\xD0\x9F\xD1";
    expectUsageError(say({"--dump", "tokens"}, broken), "not valid UTF-8");
    const std::string path = std::string(::testing::TempDir()) + "veltra-broken.txt";
    std::ofstream(path, std::ios::binary) << "ok \xFF";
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
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("veltra-say: "), std::string::npos);
}

} // namespace
