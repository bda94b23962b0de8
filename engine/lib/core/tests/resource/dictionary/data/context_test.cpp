/*
 * Checks the context-entry syntax "(left variants) word (right variants)" of the user context
 * dictionary. splitByContext separates the entry word from its two contexts.
 * ContextEntry::isContextMatch then tests the neighbours of one position in a WordList against
 * them. Malformed lines both log an error and fail an assertion. The fixture's helpers build
 * strings on the test allocator, split sentences into WordLists and parse entries through the
 * "UserContextDict" log that the error test reads back.
 */
#include <base/log/log.h>
#include <base/string/string.h>
#include <base_test/engine_environment.h>
#include <core/resource/resource/dictionary/data/context.h>
#include <core/resource/resource/dictionary/data/context_entry.h>
#include <core/resource/resource/dictionary/data/context_variant.h>
#include <core/resource/resource/dictionary/data/cutting_word.h>
#include <core/resource/resource/dictionary/data/split_by_context.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core_test/failure.h>
#include <core_test/format_error.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using dictionary::Context;
using dictionary::ContextEntry;
using dictionary::CuttingWord;
using dictionary::WordList;

namespace {

class ContextTest : public ::testing::Test
{
protected:
    String text(const char* value) { return String(value, env.allocator); }

    // Splits a sentence into the WordList that isContextMatch receives, together with an iterator
    // to the entry word.
    WordList words(const char* line)
    {
        WordList list;
        text(line).split(list);
        return list;
    }

    // Parsing happens in extractEntry, so a malformed line fails inside this call.
    ContextEntry<CuttingWord> read(const char* line)
    {
        ContextEntry<CuttingWord> entry(env.allocator);
        entry.extractEntry(log, text(line));
        return entry;
    }

    test::EngineEnvironment env;
    EntityLog log{env.allocator, "UserContextDict"};
};

struct SplitCase
{
    const char* line;
    const char* word;
    bool hasLeft;
    bool hasRight;
};

TEST_F(ContextTest, SplitFindsWordAndContexts)
{
    // Parentheses need no spaces around them, "()" gives no context, and a group between two words
    // is not a context at all, so "по (мне) нет" is all word. The word itself may hold a space, as
    // "по мне" shows.
    const SplitCase cases[] = {
        {"дом", "дом", false, false},
        {"(а) б", "б", true, false},
        {"б (в)", "б", false, true},
        {"(в, на) дом (по *)", "дом", true, true},
        {"(а)   б   (в)", "б", true, true},
        {"(а)б(в)", "б", true, true},
        {"() б", "б", false, false},
        {"по (мне) нет", "по (мне) нет", false, false},
        {"(а) по мне", "по мне", true, false},
    };
    for (const SplitCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Starts as "stale" so the check proves splitByContext overwrites the word.
        String word("stale", env.allocator);
        Context left(env.allocator);
        Context right(env.allocator);
        dictionary::splitByContext(env.allocator, log, text(c.line), word, left, right);
        EXPECT_STREQ(word.c_str(), c.word);
        EXPECT_EQ(!left.isEmpty(), c.hasLeft);
        EXPECT_EQ(!right.isEmpty(), c.hasRight);
    }
}

struct MatchCase
{
    const char* line;
    const char* words;
    std::size_t index;
    bool isMatch;
};

TEST_F(ContextTest, ContextsMatchTheNeighboursOfTheWord)
{
    // index is the position of the entry word in the list. For example, "(а б) в" against "х а б
    // в" at 3 matches because the two words ending at position 2 are "а б".
    const MatchCase cases[] = {
        // A left variant ends at the word nearest the entry word.
        {"(а б) в", "а б в", 2, true},
        {"(а б) в", "х а б в", 3, true},
        {"(а б) в", "б а в", 2, false},
        {"(а б) в", "б в", 1, false},
        {"(а б) в", "а б в", 0, false},
        // Any variant may fit.
        {"(в, на) дом", "на дом", 1, true},
        {"(в, на) дом", "в дом", 1, true},
        {"(в, на) дом", "под дом", 1, false},
        {"(в, на) дом", "дом", 0, false},
        // "*" matches a neighbour, and stands for no neighbour at all.
        {"в (*)", "в", 0, true},
        {"в (*)", "в г", 0, true},
        {"(*) дом", "дом", 0, true},
        {"(по *) дом", "дом", 0, true},
        {"в (по *)", "в", 0, true},
        {"в (по *)", "в по", 0, false},
        {"в (по *)", "в по дому", 0, true},
        {"в (по *)", "в на дому", 0, false},
        // A right variant starts at the word right after the entry word.
        {"в (по)", "в по дому", 0, true},
        {"в (по)", "в дому по", 0, false},
        {"в (по)", "в", 0, false},
        // Context words are patterns too.
        {"(*ой) дом", "большой дом", 1, true},
        {"(*ой) дом", "новый дом", 1, false},
        {"дом (на*)", "дом напротив", 0, true},
        // Without contexts every position fits.
        {"дом", "дом", 0, true},
        {"() дом", "в дом", 1, true},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.line) + " / " + c.words);
        const WordList list = words(c.words);
        // The index is cast to the iterator's signed difference type before it moves the iterator.
        EXPECT_EQ(read(c.line).isContextMatch(list, list.begin() + static_cast<long>(c.index)), c.isMatch);
    }
}

TEST_F(ContextTest, VariantWithoutSideCannotBeUsed)
{
    // A default-built variant belongs to no side, and isEqual asserts on that.
    const dictionary::ContextVariant variant(env.allocator);
    const WordList list = words("а");
    EXPECT_EQ(test::failureOf([&] { variant.isEqual(list.begin(), list.end()); }),
              "CP_UNDEFINED != m_pos && \"Not initializing context can't be used.\"");
}

struct ErrorCase
{
    const char* line;
    const char* message;
    const char* condition;
};

TEST_F(ContextTest, MalformedContextsAreLoggedAndFail)
{
    // Each row gives the logged message and the assertion condition that failureOf reports.
    const ErrorCase cases[] = {
        {"(на дом", "Wrong format of left context: '(на дом'.", "false && \"Wrong format of left context.\""},
        {"дом на)", "Wrong format of right context: 'дом на)'.", "false && \"Wrong format of right context.\""},
        // The final ")" of "(а) б)" has no "(" of its own.
        {"(а) б)", "Wrong format of right context: '(а) б)'.", "false && \"Wrong format of right context.\""},
        {"(на)", "Context word is empty: '(на)'.", "false && \"Context word is empty.\""},
        {"(на)  (по)", "Context word is empty: '(на)  (по)'.", "false && \"Context word is empty.\""},
        {"(на,) дом", "Context is empty: 'на,'.", "false && \"Context is empty.\""},
        {"дом (,по)", "Context is empty: ',по'.", "false && \"Context is empty.\""},
        // A blank variant is as empty as a missing one.
        {"(на, ) дом", "Context is empty: 'на, '.", "false && \"Context is empty.\""},
        {"(н*а) дом", "Wildcards can be only at the beginning and on the end of word: 'н*а'.",
         "false && \"Wildcards can be only at the beginning and on the end of word.\""},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Clears earlier messages so firstErrorOf sees only this row's error.
        env.listener.messages.clear();
        EXPECT_EQ(test::failureOf([&] { read(c.line); }), c.condition);
        EXPECT_EQ(test::firstErrorOf(env.listener, "UserContextDict"), c.message);
    }
}

}
