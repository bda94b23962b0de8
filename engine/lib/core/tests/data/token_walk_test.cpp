/*
 * Tests the walking helpers over a token list. They pair start and end tokens, visit tokens of a
 * class or a type mask between optional bounds, split the list at separators, collect tokens and
 * find the nearest start on the left. Each case builds the list by appending syntagma starts, ends
 * and one-letter words in order, then reads the results back as the words seen. The layout
 * subclass rebuilds the list from a short string and checks two helpers against plain list
 * queries.
 */
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class TokenWalkTest : public test::TokenFixture
{
protected:
    NullTokenListActionListener listener;
    TokenList list{env.allocator, listener};

    void start() { list.addBefore(nullptr, token::make<SyntagmaStartToken>(CT_UNDEFINED, PAUSE_UNDEFINED, false, false)); }
    void end() { list.addBefore(nullptr, token::make<SyntagmaEndToken>()); }
    void word(const char* w) { list.addBefore(nullptr, token::make<WordToken>(env.allocator, text(w))); }

    std::string wordsBetween(const TokenList::Ptr& left, const TokenList::Ptr& right)
    {
        std::string out;
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) { out += w->getValue().c_str(); }, left, right);
        return out;
    }
};

TEST_F(TokenWalkTest, PairsStartsAndEndsByOrderAndStopsWhenOneRunsOut)
{
    // Starts and ends pair in order: the pairs cover "a" and "cd", "b" between them belongs to
    // neither, and the last start has no end, so no third pair is made.
    start(); word("a"); end(); word("b"); start(); word("c"); word("d"); end(); start(); word("e");
    std::vector<std::string> pairs;
    forEachPair<SyntagmaStartToken, SyntagmaEndToken>(
        list, [&](const TokenPtr<SyntagmaStartToken>& s, const TokenPtr<SyntagmaEndToken>& e) { pairs.push_back(wordsBetween(s, e)); });
    EXPECT_EQ(pairs, (std::vector<std::string>{"a", "cd"}));
}

TEST_F(TokenWalkTest, VisitorMayRemoveThePairItWasGiven)
{
    start(); word("a"); end(); start(); word("b"); end();
    int visits = 0;
    forEachPair<SyntagmaStartToken, SyntagmaEndToken>(list, [&](const TokenPtr<SyntagmaStartToken>& s, const TokenPtr<SyntagmaEndToken>& e) {
        ++visits;
        // Removing both tokens of the current pair does not stop the walk; the second pair is
        // still visited.
        list.removeR<TokenBase>(s);
        list.removeR<TokenBase>(e);
    });
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(list.count<SyntagmaStartToken>(), 0u);
    // Visiting words may replace the visited one.
    forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) {
        // The expected "a!b!" shows that each original word is visited once and that the
        // replacements are not visited.
        list.replace(w, token::make<WordToken>(env.allocator, text((std::string(w->getValue().c_str()) + "!").c_str())));
    });
    EXPECT_EQ(wordsBetween(nullptr, nullptr), "a!b!");
}

TEST_F(TokenWalkTest, SegmentsLieBetweenConsecutiveSeparators)
{
    const auto segments = [&] {
        std::vector<std::string> out;
        forEachSegment<SyntagmaEndToken>(list, [&](const TokenList::Ptr& left, const TokenList::Ptr& right) {
            out.push_back(wordsBetween(left, right));
        });
        return out;
    };
    // An empty list, and a list without separators, is one segment.
    EXPECT_EQ(segments(), (std::vector<std::string>{""}));
    word("a"); word("b");
    EXPECT_EQ(segments(), (std::vector<std::string>{"ab"}));
    end(); word("c"); end(); end(); word("d");
    // Each separator ends a segment, so n separators give n + 1 segments; the two ends back to
    // back leave an empty segment between them.
    EXPECT_EQ(segments(), (std::vector<std::string>{"ab", "c", "", "d"}));
    end();
    // A separator at the very end still opens a final, empty segment.
    EXPECT_EQ(segments(), (std::vector<std::string>{"ab", "c", "", "d", ""}));
}

TEST_F(TokenWalkTest, CollectsTheTokensOfAClassBetweenTheBounds)
{
    start(); word("a"); word("b"); end(); word("c");
    const auto text = [](const std::vector<TokenPtr<WordToken>>& words) {
        std::string out;
        for (const TokenPtr<WordToken>& w : words)
            out += w->getValue().c_str();
        return out;
    };
    // Bounds are exclusive: only "a" and "b" lie between the start and the end, and with no bounds
    // all three words are taken.
    EXPECT_EQ(text(tokensBetween<WordToken>(list, list.findR<SyntagmaStartToken>(), list.findR<SyntagmaEndToken>())), "ab");
    EXPECT_EQ(text(tokensBetween<WordToken>(list)), "abc");
    // The last token is the word "c", right after the end, so nothing lies between these bounds.
    EXPECT_TRUE(tokensBetween<WordToken>(list, list.findR<SyntagmaEndToken>(), list.last()).empty());
}

TEST_F(TokenWalkTest, MaskWalkVisitsEveryTokenOfTheTypesInOrder)
{
    word("a"); start(); word("b"); end(); word("c");
    std::string visited;
    forEachToken(list, TokenMask{TT_WORD, TT_SYNTAGMA_END}, [&](const TokenList::Ptr& t) {
        visited += t->type() == TT_WORD ? tokenCast<WordToken>(t)->getValue().c_str() : "|";
        // The visited token may be removed.
        list.removeR<TokenBase>(t);
    });
    EXPECT_EQ(visited, "ab|c");
    // Every word and end was visited and removed; only the syntagma start, which is outside the
    // mask, remains.
    EXPECT_EQ(list.count<TokenBase>(), 1u);
}

} // namespace

// Builds the list from a layout: "(" a syntagma start, ")" an end, any other
// letter a word of that letter.
class TokenWalkLayoutTest : public TokenWalkTest
{
protected:
    void layout(const std::string& tokens)
    {
        // Each layout starts from an empty list, because the fixture's list is reused across the
        // loop.
        list.removeAll<TokenBase>();
        for (const char c : tokens)
        {
            if (c == '(')
                start();
            else if (c == ')')
                end();
            else
                word(std::string(1, c).c_str());
        }
    }

    static const char* const kLayouts[];
};

// Layouts with stray ends, unclosed starts and nesting are included, so both helpers are checked
// on lists whose starts and ends do not pair up.
const char* const TokenWalkLayoutTest::kLayouts[] = {
    "", "a", "ab", "(a)", "(ab)c", "a(b)", "(a)b(c)", "((a)b)", "(a(b))c", ")a(", "(a", "a)", "()a()", "(a)(b)c(d", "a(b(c)d)e",
};

TEST_F(TokenWalkLayoutTest, TokensOutsidePairsAreThoseWithoutAScope)
{
    for (const char* tokens : kLayouts)
    {
        layout(tokens);
        std::string expected;
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) {
            // A word is expected outside when the list finds no enclosing start for it.
            if (!list.scope<SyntagmaStartToken, SyntagmaEndToken>(w).start)
                expected += w->getValue().c_str();
        });
        std::string outside;
        forEachTokenOutsidePairs<WordToken, SyntagmaStartToken, SyntagmaEndToken>(
            list, [&](const TokenPtr<WordToken>& w) { outside += w->getValue().c_str(); });
        EXPECT_EQ(outside, expected) << tokens;
    }
    layout("a(b)c(d");
    std::string outside;
    forEachTokenOutsidePairs<WordToken, SyntagmaStartToken, SyntagmaEndToken>(
        list, [&](const TokenPtr<WordToken>& w) { outside += w->getValue().c_str(); });
    // The word after the unclosed start counts as outside, as "a" and "c" do.
    EXPECT_EQ(outside, "acd");
}

TEST_F(TokenWalkLayoutTest, NearestBeforeIsTheNearestStartOnTheLeft)
{
    for (const char* tokens : kLayouts)
    {
        layout(tokens);
        // One helper object serves all the words of a layout, and each answer must match a fresh
        // leftward search for a start.
        NearestBefore<SyntagmaStartToken> nearest(list);
        forEachToken<WordToken>(list, [&](const TokenPtr<WordToken>& w) {
            EXPECT_EQ(nearest.of(w), list.findL<SyntagmaStartToken>(w)) << tokens << " " << w->getValue().c_str();
            // Asking about the same token again gives the same answer.
            EXPECT_EQ(nearest.of(w), list.findL<SyntagmaStartToken>(w)) << tokens;
        });
    }
}
