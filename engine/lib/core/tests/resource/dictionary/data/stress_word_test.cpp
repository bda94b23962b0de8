/*
 * Checks the stress entries of the user stress dictionary, where "+" follows the stressed letter.
 * StressWord keeps the word without the mark and the zero-based index of the letter before it.
 * StressCuttingWord removes the mark first and reads the rest as a CuttingWord, so its stress
 * counts from the start of the pattern value. findStress then adds where that value lies in a
 * matched word. Malformed marks log an error on "UserStressDict" and fail an assertion.
 */
#include <base/log/log.h>
#include <base/string/string.h>
#include <base/type/index_position.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource/dictionary/data/stress_cutting_word.h>
#include <core/resource/resource/dictionary/data/stress_word.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace tts::engine;
using dictionary::StressCuttingWord;
using dictionary::StressWord;

namespace {

class StressWordTest : public ::testing::Test
{
protected:
    String text(const char* value) { return String(value, env.allocator); }

    StressWord readWord(const char* value)
    {
        StressWord word(env.allocator);
        word.extractWord(log, text(value));
        return word;
    }

    StressCuttingWord readPattern(const char* value)
    {
        StressCuttingWord pattern(env.allocator);
        pattern.extractWord(log, text(value));
        return pattern;
    }

    test::EngineEnvironment env;
    EntityLog log{env.allocator, "UserStressDict"};
};

TEST_F(StressWordTest, MarkFollowsTheStressedLetter)
{
    // The mark follows the fourth letter, so the stress is 3. A mark at the end, as in "ево+",
    // stresses the last letter.
    const StressWord marked = readWord("моло+ко");
    EXPECT_STREQ(marked.word().c_str(), "молоко");
    EXPECT_EQ(marked.length(), 6u);
    EXPECT_EQ(marked.stress(), IndexPosition(3));

    EXPECT_EQ(readWord("ево+").stress(), IndexPosition(2));

    const StressWord unmarked = readWord("молоко");
    EXPECT_STREQ(unmarked.word().c_str(), "молоко");
    EXPECT_FALSE(unmarked.stress().isSet());
}

struct FindCase
{
    const char* pattern;
    const char* word;
    bool isFound;
    std::size_t stress;
};

TEST_F(StressWordTest, PatternStressIsCountedFromWhereTheValueLies)
{
    // The found stress is the value's start in the word plus the stress in the value. "*о+сть" in
    // "радость": "ость" starts at 3, plus 0, gives 3. "*ло+*" in "молоко": the first "ло" is at 2,
    // plus 1, gives 3.
    const FindCase cases[] = {
        {"за+мок", "замок", true, 1},
        {"за+мок", "замки", false, 0},
        {"за+м*", "замочек", true, 1},
        {"*о+сть", "радость", true, 3},
        {"*о+сть", "кость", true, 1},
        {"*о+сть", "рост", false, 0},
        {"*ло+*", "молоко", true, 3},
        // The suffix lies at the end of the word, not at the first "ой".
        {"*о+й", "бойкой", true, 4},
        // An entry without a mark has no stress to give.
        {"замок", "замок", false, 0},
        {"*ость", "радость", false, 0},
    };
    for (const FindCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.word);
        const StressCuttingWord pattern = readPattern(c.pattern);
        // Preset to 7 so the check proves findStress clears the stress when it finds none.
        IndexPosition stress(7);
        ASSERT_EQ(pattern.findStress(text(c.word), stress), c.isFound);
        EXPECT_EQ(stress, c.isFound ? IndexPosition(c.stress) : IndexPosition());
    }
    // Inside the pattern value "ость" the stressed "о" is letter 0.
    EXPECT_EQ(readPattern("*о+сть").stress(), IndexPosition(0));
    EXPECT_STREQ(readPattern("*о+сть").pattern().value().c_str(), "ость");
    EXPECT_EQ(readPattern("*о+сть").pattern().kind(), dictionary::CuttingWord::MK_SUFFIX);
}

struct ErrorCase
{
    const char* text;
    const char* message;
    const char* condition;
};

TEST_F(StressWordTest, MalformedMarksAreLoggedAndFail)
{
    const ErrorCase wordCases[] = {
        {"+молоко", "Stress word can't begins with stress symbol: '+молоко'.", "false && \"Stress word can't begins with stress symbol.\""},
        {"мо+ло+ко", "Stress word has multiple stress symbols: 'мо+ло+ко'.", "false && \"Stress word has multiple stress symbols.\""},
    };
    const ErrorCase patternCases[] = {
        {"+мол*", "Stress word can't begins with stress symbol: '+мол*'.", "false && \"Stress word can't begins with stress symbol.\""},
        {"*о+с+ть", "Stress word has multiple stress symbols: '*о+с+ть'.", "false && \"Stress word has multiple stress symbols.\""},
        // A mark right after a wildcard would stress no letter of the pattern.
        {"*+сть", "Stress symbol doesn't follow a letter: '*+сть'.", "false && \"Stress symbol doesn't follow a letter.\""},
        {"дом*+", "Stress symbol doesn't follow a letter: 'дом*+'.", "false && \"Stress symbol doesn't follow a letter.\""},
        // The mark is removed first, then the pattern is read.
        {"мо*+ло", "Wildcards can be only at the beginning and on the end of word: 'мо*ло'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
    };
    // Shared by both readers. It clears earlier messages, then compares the failed condition and
    // the first logged error.
    const auto check = [&](const ErrorCase& c, const std::function<void()>& read) {
        SCOPED_TRACE(c.text);
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf(read), c.condition);
        EXPECT_EQ(test::firstErrorOf(env.listener, "UserStressDict"), c.message);
    };
    for (const ErrorCase& c : wordCases)
        check(c, [&] { readWord(c.text); });
    for (const ErrorCase& c : patternCases)
        check(c, [&] { readPattern(c.text); });
}

}
