/*
 * Tests the token-list text writers. Each case appends tokens to a fresh list in call order, takes
 * span bounds from the returned pointers and compares the written string. The helpers at the top
 * build words, marks, phonemic words and tags at the list's end. The three writer wrappers start
 * from a non-empty output, so every expectation also shows that the writer replaces what was
 * there. A failing check is read back as the text of the assertion that fired.
 */
#include <core/data/token/ag_lm_tag_end_token.h>
#include <core/data/token/ag_lm_tag_start_token.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/stress_lm_tag_end_token.h>
#include <core/data/token/stress_lm_tag_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_tools.h>
#include <core_test/failure.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;

namespace {

class TokenToolsTest : public test::TokenFixture
{
protected:
    template <typename T, typename... Args>
    TokenPtr<T> add(Args&&... args)
    {
        // Adding before null places the token at the end, so the list holds tokens in the order
        // the test creates them, and every expected string depends on that order.
        return list.addBefore(nullptr, token::make<T>(std::forward<Args>(args)...));
    }

    TokenPtr<WordToken> word(const char* value) { return add<WordToken>(list, text(value)); }
    TokenPtr<PunctuationMarkToken> mark(const char* value, PunctuationMarkCategory category)
    {
        return add<PunctuationMarkToken>(list, text(value), category);
    }
    TokenPtr<PhonemicWordToken> phonemic(const char* value, std::size_t stress, bool isAgPrimary)
    {
        // The stress value is a character index into the word; wordsToString writes a plus sign
        // after that character, so "мама" with 1 reads "ма+ма".
        return add<PhonemicWordToken>(list, text(value), IndexPosition(stress), isAgPrimary);
    }

    std::string ag(const TokenPtr<AgLmTagStartToken>& start, const TokenPtr<AgLmTagEndToken>& end)
    {
        // Starting from "stale" shows that the writer clears the output rather than appending to
        // it.
        String out("stale", env.allocator);
        tokenTools::agLmTagToString(env.allocator, list, start, end, out);
        return out.c_str();
    }

    std::string stress(const TokenPtr<StressLmTagStartToken>& start, const TokenPtr<StressLmTagEndToken>& end)
    {
        String out("stale", env.allocator);
        tokenTools::stressLmTagToString(list, start, end, out);
        return out.c_str();
    }

    std::string words(bool markStress, const TokenPtr<TokenBase>& left, const TokenPtr<TokenBase>& right)
    {
        String out("stale", env.allocator);
        tokenTools::wordsToString(env.allocator, list, markStress, left, right, out);
        return out.c_str();
    }

    NullTokenListActionListener listener;
    TokenList list{env.allocator, listener};
};

TEST_F(TokenToolsTest, AgSpanWritesAStressSpanWithoutBlanksAroundIt)
{
    word("до");
    const auto start = add<AgLmTagStartToken>();
    word("на");
    add<StressLmTagStartToken>(std::uint8_t{1});
    word("дому");
    add<StressLmTagEndToken>();
    word("же");
    const auto end = add<AgLmTagEndToken>();
    word("после");

    // Tokens before the start tag and after the end tag stay out, and the nested stress span is
    // written inline with no blank on either side.
    EXPECT_EQ(ag(start, end), "<ag>на<stress pos=\"1\">дому</stress>же</ag>");
}

TEST_F(TokenToolsTest, AgSpanPutsBlanksBetweenWordsAndAfterMarksOnly)
{
    const auto start = add<AgLmTagStartToken>();
    word("ну");
    mark(",", PMC_COMMA);
    word("что");
    word("ж");
    mark("?", PMC_QUESTION);
    const auto end = add<AgLmTagEndToken>();
    EXPECT_EQ(ag(start, end), "<ag>ну, что ж?</ag>");

    const auto empty = add<AgLmTagStartToken>();
    const auto emptyEnd = add<AgLmTagEndToken>();
    // Adjacent tags with nothing between them still write both tags.
    EXPECT_EQ(ag(empty, emptyEnd), "<ag></ag>");
}

TEST_F(TokenToolsTest, AgSpanWithAnUnclosedStressSpanFails)
{
    const auto start = add<AgLmTagStartToken>();
    word("на");
    add<StressLmTagStartToken>(std::uint8_t{0});
    word("дому");
    const auto end = add<AgLmTagEndToken>();
    add<StressLmTagEndToken>();
    // The stress end exists but lies past the span's end tag, so the span holds an unclosed stress
    // tag.
    EXPECT_EQ(test::failureOf([&] { ag(start, end); }), "endStressTag != NULL");
}

TEST_F(TokenToolsTest, StressSpanWritesItsPositionOrAStar)
{
    const auto start = add<StressLmTagStartToken>(std::uint8_t{12});
    word("при");
    mark(",", PMC_COMMA);
    word("дворе");
    const auto end = add<StressLmTagEndToken>();
    // The comma inside the span is not written; only the two words, joined by a blank, appear.
    EXPECT_EQ(stress(start, end), "<stress pos=\"12\">при дворе</stress>");

    const auto unset = tokenCast<StressLmTagStartToken>(create(TT_STRESS_LM_TAG_START, {{"pos", "*"}}));
    list.addBefore(nullptr, unset);
    word("кот");
    const auto unsetEnd = add<StressLmTagEndToken>();
    EXPECT_EQ(stress(unset, unsetEnd), "<stress pos=\"*\">кот</stress>");
}

TEST_F(TokenToolsTest, WordsMarkTheStressOfPrimaryPhonemicWordsOnly)
{
    const auto left = add<AgLmTagStartToken>();
    word("в");
    phonemic("мама", 1, true);
    mark(",", PMC_COMMA);
    phonemic("окно", 0, false);
    add<PhonemicWordToken>(list, text("дом"));
    phonemic("молоко", 5, true);
    const auto right = add<AgLmTagEndToken>();
    word("вне");

    // Only primary phonemic words with a stress get the sign: "окно" is not primary and "дом" was
    // built without a stress, while marks and tags are not written at all.
    EXPECT_EQ(words(true, left, right), "в ма+ма окно дом молоко+");
    EXPECT_EQ(words(false, left, right), "в мама окно дом молоко");
    EXPECT_EQ(words(false, nullptr, nullptr), "в мама окно дом молоко вне");
    EXPECT_EQ(words(true, right, nullptr), "вне");
    // Bounds are exclusive: the right bound is the first word after the left one, so nothing lies
    // between them and the output is empty.
    EXPECT_EQ(words(true, left, tokenCast<TokenBase>(list.findR<WordToken>(left))), "");
}

TEST_F(TokenToolsTest, WordsMarkNothingWhenTheStressLiesPastTheWord)
{
    phonemic("кот", 3, true);
    phonemic("ёж", 1, true);
    // Stress 3 in the three-letter "кот" points past its last character, so no sign is added,
    // while 1 in "ёж" marks the final letter.
    EXPECT_EQ(words(true, nullptr, nullptr), "кот ёж+");
}

} // namespace
