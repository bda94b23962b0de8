/*
 * Checks AccentGroupTools::frameByAGTokens, which wraps the tokens from one word to another in
 * accent-group brackets. A frame opens at the position token before the first word, or at an
 * opening stress tag just before that position. It closes after the last word, together with any
 * closing stress tag right after it. A missing word only logs a warning, while a first word with
 * no position token in front fails an assertion before the list changes.
 */
#include <core/data/token/word_token.h>
#include <core/processor/linguistic/tools/accent_group_tools.h>
#include <core_test/failure.h>
#include <core_test/processor_fixture.h>
#include <core_test/token_list_builder.h>
#include <core_test/token_text.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

class AccentGroupToolsTest : public test::ProcessorFixture
{
protected:
    // findR with no start gives the first word, and with a word it gives the next one. So index 0
    // is the first word and index 2 the third.
    TokenPtr<WordToken> wordAt(int index)
    {
        TokenPtr<WordToken> word = list.findR<WordToken>();
        while (index-- > 0)
            word = list.findR<WordToken>(word);
        return word;
    }

    std::string expected(const char* text) { return test::canonicalTokenText(env.allocator, text); }
};

TEST_F(AccentGroupToolsTest, FramesFromTheFirstWordsPositionOrOpeningStressTag)
{
    test::appendTokens(list, "@0 а <stress> @1 б </stress> <stress> @2 в @3 г </stress>");
    AccentGroupTools::frameByAGTokens(list, wordAt(0), wordAt(1));
    AccentGroupTools::frameByAGTokens(list, wordAt(2), wordAt(2));
    AccentGroupTools::frameByAGTokens(list, wordAt(3), wordAt(3));
    EXPECT_EQ(dump(), expected("[AG @0 а <stress> @1 б </stress> AG] [AG <stress> @2 в AG] [AG @3 г </stress> AG]"));
}

TEST_F(AccentGroupToolsTest, WithoutAWordWarnsAndFramesNothing)
{
    test::appendTokens(list, "@0 а");
    AccentGroupTools::frameByAGTokens(list, TokenPtr<WordToken>(), wordAt(0));
    AccentGroupTools::frameByAGTokens(list, wordAt(0), TokenPtr<WordToken>());
    EXPECT_EQ(dump(), expected("@0 а"));
    // Counts only warnings, each of which must come from LinguisticsTools. One warning per call
    // makes two in all.
    int warnings = 0;
    for (const test::LoggedMessage& m : env.listener.messages)
    {
        if (m.severity != SEVERITY_WARNING)
            continue;
        EXPECT_EQ(m.entity, "LinguisticsTools");
        EXPECT_EQ(m.text, "Can't frame the accent group. It contains no words.");
        ++warnings;
    }
    EXPECT_EQ(warnings, 2);
}

TEST_F(AccentGroupToolsTest, AFirstWordWithoutItsPositionFailsBeforeAnyChange)
{
    // At the list start, and inside stress markup after another word.
    test::appendTokens(list, "а @1 б <stress> @2 в г </stress>");
    // Index 0 is 'а' at the list start, and index 3 is 'г', right after 'в' inside the stress
    // markup. Both fail on the check of the token before the word, and the list must be unchanged
    // afterwards.
    for (int index : {0, 3})
    {
        EXPECT_EQ(test::failureOf([&] { AccentGroupTools::frameByAGTokens(list, wordAt(index), wordAt(index)); }),
                  "prevToken != NULL && prevToken->type() == TT_POSITION");
    }
    EXPECT_EQ(dump(), expected("а @1 б <stress> @2 в г </stress>"));
}

} // namespace
