/*
 * Checks CuttingWord, the dictionary pattern whose leading and trailing "*" set its kind: whole
 * word, prefix, suffix or contains. The letters left over form its value. match tells whether a
 * word fits and, in one overload, the character range where the value lies, which replaceRange
 * then rewrites. Misplaced wildcards log an error on the "UserDict" log and fail an assertion.
 */
#include <base/log/log.h>
#include <base/string/string.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::CuttingWord;
using dictionary::MatchRange;

namespace {

class CuttingWordTest : public ::testing::Test
{
protected:
    CuttingWord read(const char* text)
    {
        CuttingWord pattern(env.allocator);
        pattern.extractWord(log, String(text, env.allocator));
        return pattern;
    }

    test::EngineEnvironment env;
    EntityLog log{env.allocator, "UserDict"};
};

struct SyntaxCase
{
    const char* text;
    CuttingWord::MatchKind kind;
    const char* value;
};

TEST_F(CuttingWordTest, WildcardsGiveKindAndValue)
{
    // A lone "*" is a contains pattern with an empty value and the only any-word pattern; an empty
    // text has undefined kind. length counts characters of the value, e.g. 3 for "дом".
    const SyntaxCase cases[] = {
        {"", CuttingWord::MK_UNDEFINED, ""},
        {"*", CuttingWord::MK_CONTAINS, ""},
        {"дом", CuttingWord::MK_WHOLE, "дом"},
        {"по мне", CuttingWord::MK_WHOLE, "по мне"},
        {"дом*", CuttingWord::MK_PREFIX, "дом"},
        {"д*", CuttingWord::MK_PREFIX, "д"},
        {"*дом", CuttingWord::MK_SUFFIX, "дом"},
        {"*д", CuttingWord::MK_SUFFIX, "д"},
        {"*дом*", CuttingWord::MK_CONTAINS, "дом"},
        {"*д*", CuttingWord::MK_CONTAINS, "д"},
    };
    for (const SyntaxCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CuttingWord pattern = read(c.text);
        EXPECT_EQ(pattern.kind(), c.kind);
        EXPECT_STREQ(pattern.value().c_str(), c.value);
        EXPECT_EQ(pattern.length(), String(c.value, env.allocator).charCount());
        EXPECT_EQ(pattern.isAnyWord(), std::string(c.text) == "*");
    }
}

struct MatchCase
{
    const char* pattern;
    const char* word;
    bool isMatch;
    MatchRange range;
};

TEST_F(CuttingWordTest, MatchReportsWhereTheValueLies)
{
    // Ranges are half-open character positions: "*ость" in "радость" gives {3, 7}. A contains
    // pattern reports its first occurrence, so "*о*" in "молоко" gives {1, 2}. The empty pattern
    // matches only the empty word.
    const MatchCase cases[] = {
        {"дом", "дом", true, {0, 3}},
        {"дом", "домик", false, {}},
        {"дом", "до", false, {}},
        {"дом*", "домик", true, {0, 3}},
        {"дом*", "дом", true, {0, 3}},
        {"дом*", "до", false, {}},
        {"дом*", "гном", false, {}},
        {"*ость", "радость", true, {3, 7}},
        {"*ость", "ость", true, {0, 4}},
        {"*ость", "сть", false, {}},
        {"*ость", "остов", false, {}},
        // A suffix lies at the end even when its letters also occur earlier.
        {"*ого", "огого", true, {2, 5}},
        {"*ад*", "радость", true, {1, 3}},
        {"*о*", "молоко", true, {1, 2}},
        {"*дом*", "до", false, {}},
        {"*", "слово", true, {0, 5}},
        {"*", "", true, {0, 0}},
        {"", "", true, {0, 0}},
        {"", "а", false, {}},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.word);
        const CuttingWord pattern = read(c.pattern);
        const String word(c.word, env.allocator);
        // Preset to 99 so the checks prove match writes both ends. The range is checked only on a
        // match.
        MatchRange range{99, 99};
        ASSERT_EQ(pattern.match(word, range), c.isMatch);
        // The overload without a range must agree on the result.
        EXPECT_EQ(pattern.match(word), c.isMatch);
        if (c.isMatch)
        {
            EXPECT_EQ(range.begin, c.range.begin);
            EXPECT_EQ(range.end, c.range.end);
        }
    }
}

TEST_F(CuttingWordTest, ReplaceRangeRewritesOnlyTheMatchedLetters)
{
    // "*ого" matches "огого" at {2, 5}, so only the last three letters become "ово" and the
    // leading "ог" is kept.
    const CuttingWord pattern = read("*ого");
    String word("огого", env.allocator);
    MatchRange range;
    ASSERT_TRUE(pattern.match(word, range));
    dictionary::replaceRange(word, range, String("ово", env.allocator));
    EXPECT_STREQ(word.c_str(), "огово");
}

struct ErrorCase
{
    const char* text;
    const char* message;
    const char* condition;
};

TEST_F(CuttingWordTest, MalformedWildcardsAreLoggedAndFail)
{
    // "**" has a message of its own, while "***" and inner stars give the misplaced-wildcard
    // error.
    const ErrorCase cases[] = {
        {"**", "Wrong file format. Word can't be '**': '**'.", "false && \"Wrong file format. Word can't be '**'.\""},
        {"до*м", "Wildcards can be only at the beginning and on the end of word: 'до*м'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
        {"***", "Wildcards can be only at the beginning and on the end of word: '***'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
        {"*д*м", "Wildcards can be only at the beginning and on the end of word: '*д*м'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&] { read(c.text); }), c.condition);
        EXPECT_EQ(test::firstErrorOf(env.listener, "UserDict"), c.message);
    }
}

}
