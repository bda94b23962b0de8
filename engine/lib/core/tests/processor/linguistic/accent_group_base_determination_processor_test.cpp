/*
 * Checks how AccentGroupBaseDeterminationProcessor builds accent groups from a token list written
 * as text. Proclitics from the right-join list and enclitics from the left-join list attach to
 * their neighbouring word. Punctuation, syntagma markup and stress markup around a clitic stop a
 * join. The "TtsLang" parameter decides whether the lists are used at all. Each case runs through
 * the fixture's run, and its rendering is compared with the canonical rendering of the expected
 * text. One test runs the manual processor first, to show that words of a rejected manual group
 * are regrouped by these rules.
 */
#include <core/processor/linguistic/accent_group_base_determination_processor.h>
#include <core/processor/linguistic/accent_group_manual_determination_processor.h>
#include <core_test/failure.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// One case pairs the input list text with the grouping expected after the run; "[AG" and "AG]"
// mark a group.
struct Case
{
    const char* input;
    const char* groups;
};

class AccentGroupBaseDeterminationTest : public test::LinguisticFixture
{
protected:
    // Both join lists are named by their pipeline parameter names, which the fixture registers as
    // resources; "TtsLang" is left unset, as the built-in pipeline leaves it.
    std::unique_ptr<AccentGroupBaseDeterminationProcessor> processor()
    {
        return makeProcessor<AccentGroupBaseDeterminationProcessor>(
            {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "AGLeftJoinDict"}}, "AccentGroupBaseDetermination");
    }

    // Like processor(), but with "TtsLang" set, so the language-dependent behaviour can be
    // compared.
    std::unique_ptr<AccentGroupBaseDeterminationProcessor> processorFor(const char* language)
    {
        return makeProcessor<AccentGroupBaseDeterminationProcessor>(
            {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "AGLeftJoinDict"}, {"TtsLang", language}},
            "AccentGroupBaseDetermination");
    }

    void expectGroups(AccentGroupBaseDeterminationProcessor& processor, const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            EXPECT_EQ(run(processor, c.input), expected(c.groups));
            // Each case must also run without warnings, so a grouping reached only through a
            // warning path counts as a failure.
            EXPECT_TRUE(caseWarnings.empty());
        }
    }
};

// A proclitic joins the next word and an enclitic joins the previous one; for example "дом и сад"
// becomes two groups because и leans right. A clitic with nothing to lean on ("дом на", "же он")
// stays alone.
TEST_F(AccentGroupBaseDeterminationTest, JoinsProcliticsAndEncliticsToTheirWord)
{
    expectGroups(*processor(), {
        {"@0 на @1 дому", "[AG @0 на @1 дому AG]"},
        {"@0 он @1 же", "[AG @0 он @1 же AG]"},
        {"@0 и @1 в @2 доме", "[AG @0 и @1 в @2 доме AG]"},
        {"@0 дом @1 и @2 сад", "[AG @0 дом AG] [AG @1 и @2 сад AG]"},
        {"@0 он @1 же @2 и @3 она @4 ли", "[AG @0 он @1 же AG] [AG @2 и @3 она @4 ли AG]"},
        {"@0 дом @1 на", "[AG @0 дом AG] [AG @1 на AG]"},
        {"@0 же @1 он", "[AG @0 же AG] [AG @1 он AG]"},
        // The built-in Belarusian pipeline leaves "TtsLang" unset: its words
        // join through the lists as well.
        {"@0 з @1 хаты", "[AG @0 з @1 хаты AG]"},
    });
}

// A bare punctuation token is never put into a group, and an input of only punctuation or nothing
// yields no group.
TEST_F(AccentGroupBaseDeterminationTest, PunctuationClosesTheGroupAndStaysOutside)
{
    expectGroups(*processor(), {
        {"@0 на @1 , @2 дому", "[AG @0 на AG] @1 , [AG @2 дому AG]"},
        {"@0 он @1 . @2 же", "[AG @0 он AG] @1 . [AG @2 же AG]"},
        {"@0 он @1 же @2 .", "[AG @0 он @1 же AG] @2 ."},
        {"@0 - @1 да @2 !", "@0 - [AG @1 да AG] @2 !"},
        {"@0 .", "@0 ."},
        {"", ""},
    });
}

// A word wrapped in stress markup is not treated as a clitic, so marked на stays alone, but an
// unmarked clitic may still lean on a marked word.
TEST_F(AccentGroupBaseDeterminationTest, AWordInsideStressMarkupNeverJoinsButMayBeJoined)
{
    expectGroups(*processor(), {
        {"@0 на <stress> @1 дому </stress>", "[AG @0 на <stress> @1 дому </stress> AG]"},
        {"<stress> @0 на </stress> @1 дому", "[AG <stress> @0 на </stress> AG] [AG @1 дому AG]"},
        {"<stress> @0 он </stress> @1 же", "[AG <stress> @0 он </stress> @1 же AG]"},
        {"@0 он <stress> @1 же </stress>", "[AG @0 он AG] [AG <stress> @1 же </stress> AG]"},
        {"@0 и <stress> @1 в </stress> @2 доме", "[AG @0 и <stress> @1 в </stress> AG] [AG @2 доме AG]"},
        // An empty span before a word is not the word's markup.
        {"<stress> </stress> @0 дом", "<stress> </stress> [AG @0 дом AG]"},
    });
}

// A clitic next to an existing manual group is pulled into it. In "дом [AG на дому AG]" the group
// keeps its own words and дом stays separate.
TEST_F(AccentGroupBaseDeterminationTest, CliticsJoinManualGroupsNextToThem)
{
    expectGroups(*processor(), {
        {"@0 на [AG @1 дому AG]", "[AG @0 на @1 дому AG]"},
        {"@0 и @1 в [AG @2 доме AG]", "[AG @0 и @1 в @2 доме AG]"},
        {"@0 дом [AG @1 на @2 дому AG]", "[AG @0 дом AG] [AG @1 на @2 дому AG]"},
        {"<stress> @0 на </stress> [AG @1 дому AG]", "[AG <stress> @0 на </stress> AG] [AG @1 дому AG]"},
        {"[AG @0 он AG] @1 же", "[AG @0 он @1 же AG]"},
        {"[AG @0 он AG] @1 же @2 и @3 дом", "[AG @0 он @1 же AG] [AG @2 и @3 дом AG]"},
        {"[AG @0 он AG] <stress> @1 же </stress>", "[AG @0 он AG] [AG <stress> @1 же </stress> AG]"},
        {"[AG @0 он AG] @1 , @2 же", "[AG @0 он AG] @1 , [AG @2 же AG]"},
    });
}

// A syntagma boundary separates a clitic from its word even when the clitic is inside a manual
// group's neighbourhood.
TEST_F(AccentGroupBaseDeterminationTest, GroupsNeverCrossSyntagmaMarkup)
{
    expectGroups(*processor(), {
        {"@0 на <synt> @1 дому", "[AG @0 на AG] <synt> [AG @1 дому AG]"},
        {"@0 он <synt> @1 же", "[AG @0 он AG] <synt> [AG @1 же AG]"},
        {"[AG @0 он AG] <synt> @1 же", "[AG @0 он AG] <synt> [AG @1 же AG]"},
        {"@0 на [AG @1 дому AG] <synt> @2 и @3 в <synt> @4 доме",
         "[AG @0 на @1 дому AG] <synt> [AG @2 и @3 в AG] <synt> [AG @4 доме AG]"},
    });
}

// With "be" no clitic joins, even beside a manual group; "ru" still joins, so only that value
// switches the lists off.
TEST_F(AccentGroupBaseDeterminationTest, BelarusianLanguageParameterTurnsTheJoinListsOff)
{
    expectGroups(*processorFor("be"), {
        {"@0 на @1 дому", "[AG @0 на AG] [AG @1 дому AG]"},
        {"@0 он @1 же", "[AG @0 он AG] [AG @1 же AG]"},
        {"@0 на [AG @1 дому AG]", "[AG @0 на AG] [AG @1 дому AG]"},
        {"[AG @0 он AG] @1 же", "[AG @0 он AG] [AG @1 же AG]"},
    });
    expectGroups(*processorFor("ru"), {{"@0 на @1 дому", "[AG @0 на @1 дому AG]"}});
}

// The manual processor rejects the first markup pair because it holds a comma and keeps <ag> дом
// </ag>. The base processor then splits на and дому at the comma, leaves он alone, and lets же
// lean on the kept manual group.
TEST_F(AccentGroupBaseDeterminationTest, WordsOfADroppedManualGroupAreGroupedByRule)
{
    const auto manual = makeProcessor<AccentGroupManualDeterminationProcessor>({}, "AccentGroupManualDetermination");
    const auto base = processor();
    const std::string input = "<ag> @0 на @1 , @2 дому </ag> @3 он <ag> @4 дом </ag> @5 же";
    NullTokenListActionListener listener;
    TokenList list(env.allocator, listener);
    test::appendTokens(list, input);
    manual->run(list);
    base->run(list);
    EXPECT_EQ(test::tokenText(list), expected("[AG @0 на AG] @1 , [AG @2 дому AG] [AG @3 он AG] [AG @4 дом @5 же AG]"));
}

// A missing left list, a left list naming an unregistered resource and the unknown language "xx"
// must each make construction fail; the last two are matched by their failure text.
TEST_F(AccentGroupBaseDeterminationTest, NeedsBothJoinListsAndAKnownLanguage)
{
    EXPECT_NE(test::failureOf([&] {
                  makeProcessor<AccentGroupBaseDeterminationProcessor>({{"AGRightJoinDict", "AGRightJoinDict"}});
              }),
              "");
    EXPECT_EQ(test::failureOf([&] {
                  makeProcessor<AccentGroupBaseDeterminationProcessor>(
                      {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "NoSuchDict"}});
              }),
              "ret && \"Can't find resource.\"");
    EXPECT_EQ(test::failureOf([&] { processorFor("xx"); }), "isOk");
}

} // namespace
