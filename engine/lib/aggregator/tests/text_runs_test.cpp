#include <aggregator/text_runs.h>

#include <base/string/string.h>
#include <base_test/engine_environment.h>
#include <core/processor/preliminary/tag_extraction_processor.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

const std::string kCutBorder = "<synt contour=\"3\" pause=\"(,)\"/>";

class TextRunsTest : public ::testing::Test
{
protected:
    std::vector<std::string> runsOf(const std::string& text)
    {
        TextRuns runs(text, env.allocator);
        std::vector<std::string> result;
        String run(env.allocator);
        while (runs.next(run))
            result.emplace_back(run.c_str());
        return result;
    }

    static std::string repeated(const std::string& piece, std::size_t count)
    {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += piece;
        return text;
    }

    // The runs joined again without the borders the cutting added.
    static std::string joined(const std::vector<std::string>& runs)
    {
        std::string text;
        for (std::string run : runs)
        {
            const std::size_t border = run.find(kCutBorder);
            if (border != std::string::npos)
                run.erase(border, kCutBorder.size());
            text += run;
        }
        return text;
    }

    test::EngineEnvironment env;
};

TEST_F(TextRunsTest, ATextWithinTheLimitIsOneRunAsItIs)
{
    const std::string broken = "a <b & c";
    const std::string deep = repeated("<ag>", 100) + "да" + repeated("</ag>", 100);
    for (const std::string& text : {std::string(), std::string("Привет, мир."), broken, deep})
        EXPECT_EQ(runsOf(text), std::vector<std::string>{text}) << text;
}

// The cut falls on the best border in the second half of the limit:
// after a punctuation mark, else at a blank, else inside the word. Nothing
// is lost or doubled, and a cut elsewhere than at a mark is a syntagma border.
TEST_F(TextRunsTest, ALongTextIsCutAtTheBestBorderBeforeTheLimit)
{
    const std::size_t limit = TextRuns::kRunWeight;
    // One and a half times the limit, in words of five characters with their blank.
    const std::string words = repeated("мама ", limit * 3 / 10);
    const struct
    {
        std::string text;
        std::string firstRunEnd;
        std::size_t runs;
    } cases[] = {
        // The comma at 60 % of the limit beats the blanks after it.
        {repeated("мама ", limit * 12 / 100) + "конец, " + repeated("мама ", limit / 10), "конец,", 2},
        {words, "мама" + kCutBorder, 2},
        {repeated("а", 3 * limit), kCutBorder, 3},
        // A mark too early in the run is not taken.
        {"да, " + words, "мама" + kCutBorder, 2},
    };
    for (const auto& c : cases)
    {
        const std::vector<std::string> runs = runsOf(c.text);
        ASSERT_EQ(runs.size(), c.runs) << c.firstRunEnd;
        EXPECT_EQ(runs.front().substr(runs.front().size() - c.firstRunEnd.size()), c.firstRunEnd);
        EXPECT_EQ(runs.back().find(kCutBorder), std::string::npos);
        EXPECT_EQ(joined(runs), c.text);
        for (const std::string& run : runs)
            EXPECT_LE(String(run.c_str(), env.allocator).charCount(), limit + kCutBorder.size());
    }
}

TEST_F(TextRunsTest, DigitsAndSignsWeighAsTheWordsTheyAreSpokenAs)
{
    const std::size_t limit = TextRuns::kRunWeight;
    EXPECT_EQ(runsOf(repeated("1", limit / TextRuns::kDigitWeight * 2)).size(), 2u);
    EXPECT_EQ(runsOf(repeated(".", limit / TextRuns::kSignWeight * 2)).size(), 2u);
    EXPECT_EQ(runsOf(repeated("я", limit * 2)).size(), 2u);
}

// Elements open at a cut are closed at the end of the run and opened again,
// attributes and all, at the start of the next; tags are never split.
TEST_F(TextRunsTest, MarkupIsClosedAtACutAndOpenedAgainAfterIt)
{
    const std::size_t limit = TextRuns::kRunWeight;
    const std::string open = "<ag><stress pos=\"1\">";
    const std::string text = open + repeated("мама <sub><orig>Др.</orig><repl>доктор</repl></sub> ", limit / 10)
        + "</stress></ag> конец.";
    const std::vector<std::string> runs = runsOf(text);
    ASSERT_GT(runs.size(), 2u);
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
    {
        EXPECT_EQ(runs[i].find(open), 0u) << i;
        const std::string close = kCutBorder + "</stress></ag>";
        EXPECT_EQ(runs[i].substr(runs[i].size() - close.size()), close) << i;
        EXPECT_EQ(runs[i + 1].find(open), 0u) << i;
    }
    EXPECT_NE(runs.back().find("</stress></ag> конец."), std::string::npos);
}

// Elements deeper than the tag extraction reads are left out with their
// tags, so that no run reopens more than that many; references, comments
// and a '<' that starts no tag are text or markup as the parser reads them.
TEST_F(TextRunsTest, DeepMarkupIsLeftOutAndEveryRunStaysSmall)
{
    const std::size_t limit = TextRuns::kRunWeight;
    const std::size_t depth = 100000;
    const std::vector<std::string> hostile = {
        repeated("<ag>", depth) + repeated("да ", limit) + repeated("</ag>", depth),
        repeated("<a ", depth),
        repeated("&amp;", depth),
        repeated("<!-- ", depth),
        repeated("<ag/>", depth),
        repeated("</ag>", depth),
    };
    for (const std::string& text : hostile)
    {
        const std::vector<std::string> runs = runsOf(text);
        std::size_t bytes = 0;
        for (const std::string& run : runs)
        {
            bytes += run.size();
            // Every open element is reopened with its tag of four bytes.
            EXPECT_LE(run.size(), 4 * (limit + 2 * TagExtractionProcessor::kMaxMarkupDepth * 5 + kCutBorder.size()))
                << text.substr(0, 10);
        }
        EXPECT_LE(bytes, 2 * text.size()) << text.substr(0, 10);
    }
}

}
