/*
 * Checks three SyntagmaTools functions. findIntonationType picks a pause type from a syntagma's
 * words and from what follows its last word inside its phrase. getContourType maps each pause to a
 * contour, and frameBySyntagma brackets words as a syntagma. Pause lookups run on fresh lists
 * built by pauseOf, while the framing tests use the fixture's own list. The IntonationDictionaries
 * member reads the fixture's dictionaries, and warnings come from the LinguisticsTools entity.
 */
#include <base/enum.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/processor/linguistic/tools/syntagma_tools.h>
#include <core_test/logged_texts.h>
#include <core_test/token_list_builder.h>
#include <core_test/token_text.h>

#include "../syntagma_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class SyntagmaToolsTest : public test::SyntagmaFixture
{
protected:
    // Base classes are built before members, so SyntagmaFixture has already registered its
    // dictionaries when this member is built from the default parameters.
    SyntagmaToolsTest() : dictionaries(resources, parameters()) {}

    TokenPtr<WordToken> wordAt(const TokenList& tokens, int index)
    {
        TokenPtr<WordToken> word = tokens.findR<WordToken>();
        while (index-- > 0)
            word = tokens.findR<WordToken>(word);
        return word;
    }

    // The pause of the syntagma from the word at `first` to the word at
    // `last` (indexes among the words) of the list that `input` writes.
    PauseType pauseOf(const std::string& input, int first, int last)
    {
        // Builds a separate list, so the fixture's list stays untouched. Indexes count words only:
        // in 'кто пришёл ?' the words are 0 and 1.
        NullTokenListActionListener listener;
        TokenList tokens(env.allocator, listener);
        test::appendTokens(tokens, input);
        return SyntagmaTools::findIntonationType(tokens, wordAt(tokens, first), wordAt(tokens, last), dictionaries);
    }

    std::vector<std::string> toolWarnings()
    {
        return test::loggedTexts(env.listener, SEVERITY_WARNING, "LinguisticsTools");
    }

    IntonationDictionaries dictionaries;
};

TEST_F(SyntagmaToolsTest, PauseFollowsWhatEndsTheSyntagmaInsideItsPhrase)
{
    // Each row brackets the words from first to last and expects the given pause. 'в о чём' skips
    // both prepositions from the fixture's list to reach 'чём', so it is a special question (?.).
    // In 'дело в чём' the question word comes after other words, so the question is plain (?). A
    // comma before 'а', 'но' or 'ни' gives (,,). A comma before 'и', before a dash, or at the end
    // of its phrase gives (=).
    const struct
    {
        const char* input;
        int first;
        int last;
        PauseType pause;
    } cases[] = {
        {"[PH он пришёл . PH]", 0, 1, PAUSE_DOT},
        {"[PH он пришёл PH]", 0, 1, PAUSE_DOT_DOT},
        // Questions: a question word opens a special question, after any prepositions.
        {"[PH кто пришёл ? PH]", 0, 1, PAUSE_QUESTION_DOT},
        {"[PH он пришёл ? PH]", 0, 1, PAUSE_QUESTION},
        {"[PH в чём дело ? PH]", 0, 2, PAUSE_QUESTION_DOT},
        {"[PH в о чём ? PH]", 0, 2, PAUSE_QUESTION_DOT},
        {"[PH как долго ждать ? PH]", 0, 2, PAUSE_QUESTION_DOT},
        {"[PH как ждать ? PH]", 0, 1, PAUSE_QUESTION},
        {"[PH дело в чём ? PH]", 0, 2, PAUSE_QUESTION},
        {"[PH о ? PH]", 0, 0, PAUSE_QUESTION},
        // Exclamations: one word, or more.
        {"[PH стоп ! PH]", 0, 0, PAUSE_EXCLAMATION},
        {"[PH он пришёл ! PH]", 0, 1, PAUSE_EXCLAMATION_DOT},
        {"[PH да ... нет . PH]", 0, 0, PAUSE_COMMA_DOT},
        {"[PH да : нет . PH]", 0, 0, PAUSE_COLON},
        {"[PH да ; PH]", 0, 0, PAUSE_SEMICOLON},
        {"[PH да - нет . PH]", 0, 0, PAUSE_DASH},
        {"[PH да ( нет ) . PH]", 0, 0, PAUSE_SEMICOLON},
        {"[PH да ( нет ) . PH]", 1, 1, PAUSE_SEMICOLON},
        // A comma before a contrast, or before anything else.
        {"[PH да , а нет . PH]", 0, 0, PAUSE_COMMA_COMMA},
        {"[PH да , но нет . PH]", 0, 0, PAUSE_COMMA_COMMA},
        {"[PH да , ни нет . PH]", 0, 0, PAUSE_COMMA_COMMA},
        {"[PH да , и нет . PH]", 0, 0, PAUSE_EQUAL},
        {"[PH да , - а нет . PH]", 0, 0, PAUSE_EQUAL},
        {"[PH да , PH] [PH а нет . PH]", 0, 0, PAUSE_EQUAL},
        // Cut inside a run of words.
        {"[PH ему достаточно сказать . PH]", 0, 1, PAUSE_DASH_COMMA},
        {"[PH он пришёл с другом . PH]", 0, 2, PAUSE_DASH_COMMA},
        {"[PH он ушёл потому что устал . PH]", 0, 3, PAUSE_DASH_COMMA},
        {"[PH он ушёл что устал . PH]", 0, 2, PAUSE_COMMA_DOT},
        {"[PH он пришёл домой . PH]", 0, 1, PAUSE_COMMA_DOT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(enumeration::toString(pauseOf(c.input, c.first, c.last)), enumeration::toString(c.pause));
    }
    EXPECT_TRUE(toolWarnings().empty());
}

// mark places a mark token of category PMC_UNDEFINED between the two words. A syntagma ended by it
// gets (,.), the same pause as a cut inside a run of words.
TEST_F(SyntagmaToolsTest, AMarkOfNoCategoryEndsWithAnOpenPause)
{
    test::appendTokens(list, "[PH да");
    mark("*", PMC_UNDEFINED);
    test::appendTokens(list, "нет PH]");
    EXPECT_EQ(SyntagmaTools::findIntonationType(list, wordAt(list, 0), wordAt(list, 0), dictionaries), PAUSE_COMMA_DOT);
}

// Null words, a list without phrase brackets, and a word after its phrase's closing bracket each
// give PAUSE_UNDEFINED. Each logs one warning, in that order.
TEST_F(SyntagmaToolsTest, WithoutWordsOrOutsideAPhraseThePauseIsUnknown)
{
    EXPECT_EQ(SyntagmaTools::findIntonationType(list, TokenPtr<WordToken>(), TokenPtr<WordToken>(), dictionaries),
              PAUSE_UNDEFINED);
    EXPECT_EQ(pauseOf("он пришёл .", 0, 1), PAUSE_UNDEFINED);
    EXPECT_EQ(pauseOf("[PH он . PH] да", 1, 1), PAUSE_UNDEFINED);
    EXPECT_EQ(toolWarnings(), (std::vector<std::string>{
                                  "Can't find intonation type for syntagmas without words.",
                                  "Can't find intonation type for syntagmas which is not framed by Phrase tokens.",
                                  "Can't find intonation type for syntagmas which is not framed by Phrase tokens.",
                              }));
}

// Every pause maps to exactly one contour. The word and accent-group pauses, like the undefined
// one, have none.
TEST_F(SyntagmaToolsTest, EveryPauseHasItsContour)
{
    const struct
    {
        PauseType pause;
        ContourType contour;
    } cases[] = {
        {PAUSE_UNDEFINED, CT_UNDEFINED},   {PAUSE_DOT_DOT, CT_2},         {PAUSE_DOT, CT_2},
        {PAUSE_DASH_DOT, CT_2},            {PAUSE_COLON, CT_2},           {PAUSE_SEMICOLON, CT_2},
        {PAUSE_COMMA_DOT, CT_4},           {PAUSE_COMMA, CT_3},           {PAUSE_DASH_COMMA, CT_3},
        {PAUSE_DASH, CT_3},                {PAUSE_COMMA_COMMA, CT_4},     {PAUSE_EQUAL, CT_4},
        {PAUSE_COMMA_DASH_COMMA, CT_4},    {PAUSE_QUESTION, CT_3},        {PAUSE_QUESTION_DOT, CT_2},
        {PAUSE_EXCLAMATION, CT_2},         {PAUSE_EXCLAMATION_DOT, CT_2}, {PAUSE_WORD, CT_UNDEFINED},
        {PAUSE_ACCENT_GROUP, CT_UNDEFINED},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(enumeration::toString(c.pause));
        EXPECT_EQ(SyntagmaTools::getContourType(c.pause), c.contour);
    }
}

// The syntagma is asked to span 'он' to 'пришёл', but the brackets take in whole accent groups, so
// 'и' and the stress tags end up inside. The returned start token prints the contour, the pause
// and both flags, and end is the only end token in the list.
TEST_F(SyntagmaToolsTest, FramesWholeAccentGroups)
{
    test::appendTokens(list, "[PH [AG @0 и @1 он AG] [AG <stress> @2 пришёл </stress> AG] @3 . PH]");
    const Syntagma syntagma =
        SyntagmaTools::frameBySyntagma(list, wordAt(list, 1), wordAt(list, 2), CT_3, PAUSE_DASH, false, true);
    EXPECT_EQ(dump(), expected(
                          "[PH [SY(3,(-),False,True) [AG @0 и @1 он AG] [AG <stress> @2 пришёл </stress> AG] SY] @3 . PH]"));
    EXPECT_EQ(test::tokenText(syntagma.start), "SyntagmaStart(3,(-),False,True)");
    EXPECT_EQ(syntagma.end, list.findR<SyntagmaEndToken>());
    EXPECT_TRUE(toolWarnings().empty());
}

TEST_F(SyntagmaToolsTest, WordsOutsideAccentGroupsAreFramedThemselvesWithAWarning)
{
    test::appendTokens(list, "[PH @0 он [AG @1 пришёл AG] @2 сюда PH]");
    // Words not inside an accent group are bracketed on their own, with the start placed after
    // their position token. Each such call logs the warning.
    SyntagmaTools::frameBySyntagma(list, wordAt(list, 0), wordAt(list, 1), CT_2, PAUSE_DOT, true, false);
    SyntagmaTools::frameBySyntagma(list, wordAt(list, 2), wordAt(list, 2), CT_2, PAUSE_DOT, true, false);
    EXPECT_EQ(dump(), expected("[PH @0 [SY(2,(.)) он [AG @1 пришёл AG] SY] @2 [SY(2,(.)) сюда SY] PH]"));
    EXPECT_EQ(toolWarnings(), std::vector<std::string>(2, "Can't frame words by syntagma if they are not inside AG."));
}

} // namespace
