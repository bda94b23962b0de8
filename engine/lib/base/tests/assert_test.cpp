/*
 * Tests the TTS_ASSERT macro. A passing condition neither throws nor logs anything. A failing one
 * logs a single error report from entity "Base" and then throws an Exception whose text is the
 * condition's source text. Most tests build a test::EngineEnvironment, whose listener collects
 * every logged message; the last test builds none, to show that the throw does not depend on it.
 */
#include <base/assert.h>
#include <base/exception.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The report's func line must name this function, so the assertion sits here and not in a test
// body.
void failingCheck(int value)
{
    // The string literal is always true, so the result depends only on value == 2, while the
    // literal still appears in the condition text that is thrown.
    TTS_ASSERT(value == 2 && "value must be two");
}

TEST(Assert, PassingConditionDoesNothing)
{
    test::EngineEnvironment env;
    EXPECT_NO_THROW(TTS_ASSERT(1 + 1 == 2));
    EXPECT_TRUE(env.listener.messages.empty());
}

TEST(Assert, FailureLogsSixLineReportThenThrowsConditionText)
{
    test::EngineEnvironment env;
    try
    {
        failingCheck(3);
        // Reached only if failingCheck returned, that is, if the assertion did not throw.
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "value == 2 && \"value must be two\"");
    }
    ASSERT_EQ(env.listener.messages.size(), 1u);
    const test::LoggedMessage& report = env.listener.messages[0];
    EXPECT_EQ(report.severity, SEVERITY_ERROR);
    EXPECT_EQ(report.entity, "Base");
    // Split at every line break: five report lines and the empty piece after
    // the closing break.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = report.text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(report.text.substr(start, end - start));
    lines.push_back(report.text.substr(start));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Assertion failed. ");
    EXPECT_EQ(lines[1], std::string("    file: ") + __FILE__);
    // rfind starting at position 0 only checks that the line begins with the prefix.
    EXPECT_EQ(lines[2].rfind("    func: ", 0), 0u);
    EXPECT_NE(lines[2].find("failingCheck"), std::string::npos);
    EXPECT_EQ(lines[3].rfind("    line: ", 0), 0u);
    // The text after the 10-character "    line: " prefix must parse as a positive number.
    EXPECT_GT(std::stoi(lines[3].substr(10)), 0);
    EXPECT_EQ(lines[4], "    msg:  value == 2 && \"value must be two\"");
    EXPECT_EQ(lines[5], "");
}

TEST(Assert, ThrowsEvenWithoutLog)
{
    // Without the engine host's log the failure still reaches the caller.
    try
    {
        failingCheck(0);
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "value == 2 && \"value must be two\"");
    }
}

} // namespace
