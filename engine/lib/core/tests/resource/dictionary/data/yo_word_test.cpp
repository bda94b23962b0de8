/*
 * Checks the yo dictionary entries, which are written with "ё" but matched against text written
 * with "е". YoWord stores its pattern with "ё" turned into "е" and keeps the "ё" form of the
 * value. getReplacedWord puts that form into the matched range of a word. YoWordWithContext
 * additionally requires fitting neighbours in a WordList. Entries without exactly one lower-case
 * "ё" log an error on "YoDict" and fail an assertion.
 */
#include <base/log/log.h>
#include <base/string/string.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/data/yo_word.h>
#include <core/resource/resource/dictionary/data/yo_word_with_context.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::YoWord;
using dictionary::YoWordWithContext;

namespace {

class YoWordTest : public ::testing::Test
{
protected:
    String text(const char* value) { return String(value, env.allocator); }

    YoWord read(const char* value)
    {
        YoWord word(env.allocator);
        word.extractWord(log, text(value));
        return word;
    }

    dictionary::WordList words(const char* line)
    {
        dictionary::WordList list;
        text(line).split(list);
        return list;
    }

    test::EngineEnvironment env;
    EntityLog log{env.allocator, "YoDict"};
};

TEST_F(YoWordTest, PatternIsTypedWithYeAndSuppliesYo)
{
    // The suffix pattern matches "енок", and "ёнок" is what replaces it.
    const YoWord word = read("*ёнок");
    EXPECT_EQ(word.pattern().kind(), dictionary::CuttingWord::MK_SUFFIX);
    EXPECT_STREQ(word.pattern().value().c_str(), "енок");
    EXPECT_STREQ(word.yoForm().c_str(), "ёнок");
}

struct ReplaceCase
{
    const char* pattern;
    const char* word;
    const char* replaced;  // null: no match
};

TEST_F(YoWordTest, ReplacesTheMatchedLetters)
{
    // A word already holding "ё" does not match, since the pattern letters are "е". The contains
    // pattern "*ёмк*" rewrites only the inner "емк" of "объемкий".
    const ReplaceCase cases[] = {
        {"ёж", "еж", "ёж"},
        {"ёж", "ежик", nullptr},
        {"ёж", "ёж", nullptr},
        {"ёлк*", "елка", "ёлка"},
        {"ёлк*", "елки", "ёлки"},
        {"*ёнок", "котенок", "котёнок"},
        // The suffix is replaced where it ends the word, not where its
        // letters first occur.
        {"*ёнок", "енокенок", "енокёнок"},
        {"*ёмк*", "объемкий", "объёмкий"},
        {"щебёт", "щебет", "щебёт"},
    };
    for (const ReplaceCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.word);
        String replaced("stale", env.allocator);
        // The return value reports a match; the output is checked only then.
        ASSERT_EQ(read(c.pattern).getReplacedWord(text(c.word), replaced), c.replaced != nullptr);
        if (c.replaced)
        {
            EXPECT_STREQ(replaced.c_str(), c.replaced);
        }
    }
}

TEST_F(YoWordTest, ContextEntryReplacesOnlyBetweenFittingNeighbours)
{
    YoWordWithContext entry(env.allocator);
    // The right context "*" also accepts no neighbour at all, so "все" may end the sentence.
    entry.extractEntry(log, text("(на, за) всё (*)"));
    EXPECT_STREQ(entry.word().yoForm().c_str(), "всё");

    const dictionary::WordList fitting = words("на все");
    String replaced(env.allocator);
    // Position 1 is "все", and its left neighbour "на" is one of the variants.
    ASSERT_TRUE(entry.getReplacedWord(fitting, fitting.begin() + 1, replaced));
    EXPECT_STREQ(replaced.c_str(), "всё");

    const dictionary::WordList otherNeighbour = words("про все");
    EXPECT_FALSE(entry.getReplacedWord(otherNeighbour, otherNeighbour.begin() + 1, replaced));
    const dictionary::WordList otherWord = words("на весь");
    EXPECT_FALSE(entry.getReplacedWord(otherWord, otherWord.begin() + 1, replaced));
}

struct ErrorCase
{
    const char* text;
    const char* message;
    const char* condition;
};

TEST_F(YoWordTest, WordsWithoutExactlyOneYoAreLoggedAndFail)
{
    // The wildcard row quotes the text with "е", which shows the letter is replaced before the
    // pattern is read.
    const ErrorCase cases[] = {
        {"еж", "Yo word doesn't contain YO letter: еж'.", "false && \"Yo word doesn't contain YO letter.\""},
        // Only the lower-case letter counts.
        {"ЁЖ", "Yo word doesn't contain YO letter: ЁЖ'.", "false && \"Yo word doesn't contain YO letter.\""},
        {"ёжё", "Yo word contains more than one YO letter: ёжё'.", "false && \"Yo word contains more than one YO letter.\""},
        {"ё*ж", "Wildcards can be only at the beginning and on the end of word: 'е*ж'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&] { read(c.text); }), c.condition);
        EXPECT_EQ(test::firstErrorOf(env.listener, "YoDict"), c.message);
    }
}

}
