/*
 * Checks how AccentGroupStressPlacementProcessor marks one word per accent group as primary. It
 * uses word stress, the clitic join lists, stress markup and the "TtsLang" language. Each case is
 * a list written as text and run through the fixture. The rendered output and the exact warnings
 * are compared with the expectation. The tests cover clitics leaning on a stressed word, fallbacks
 * when no candidate is stressed, ambiguity between candidates, markup overriding the rules, and
 * construction failures.
 */
#include <core/processor/linguistic/accent_group_stress_placement_processor.h>
#include <core_test/failure.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tts::engine;

namespace {

// The processor's instance name, which is also the entity that prefixes its logged warnings.
const char* const kName = "AccentGroupStressPlacement";

// Phonemic words are written "~до+м", primary ones "^до+м": "+" follows the
// stressed letter. The fixture's proclitics are на, и, в, з; its enclitics
// же, ли.
struct Case
{
    const char* input;
    const char* output;
    std::vector<std::string> warnings;
};

// Builds the expected "entity: text" form that the fixture records for this processor's warnings.
std::string warning(const std::string& text)
{
    return std::string(kName) + ": " + text;
}

class AccentGroupStressPlacementTest : public test::LinguisticFixture
{
protected:
    std::unique_ptr<AccentGroupStressPlacementProcessor> processorFor(const char* language)
    {
        return makeProcessor<AccentGroupStressPlacementProcessor>(
            {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "AGLeftJoinDict"}, {"TtsLang", language}}, kName);
    }

    // Each case must reproduce both the output and the full ordered warning list.
    void expectPrimary(AccentGroupStressPlacementProcessor& processor, const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            EXPECT_EQ(run(processor, c.input), expected(c.output));
            EXPECT_EQ(caseWarnings, c.warnings);
        }
    }
};

// Under Russian rules clitics are not candidates for primary while a stressed non-clitic exists,
// so ~до+ме wins over ~в or ~на+. Even a stressed proclitic becomes primary when the only other
// word is an enclitic, as in на+ ли+.
TEST_F(AccentGroupStressPlacementTest, CliticsLeanOnTheStressedWord)
{
    // The built-in pipeline gives no "TtsLang": Russian rules.
    const auto processor = makeProcessor<AccentGroupStressPlacementProcessor>(
        {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "AGLeftJoinDict"}, {"AGStressPreserveDict", "AGStressPreserveDict"}},
        kName);
    expectPrimary(*processor, {
        {"[AG ~в ~до+ме AG]", "[AG ~в ^до+ме AG]", {}},
        {"[AG ~и+ ~в ~до+ме AG]", "[AG ~и+ ~в ^до+ме AG]", {}},
        {"[AG ~на+ ~до+му AG]", "[AG ~на+ ^до+му AG]", {}},
        {"[AG ~о+н ~же+ AG]", "[AG ^о+н ~же+ AG]", {}},
        {"[AG ~не+ ~бы+ло AG]", "[AG ^не+ ~бы+ло AG]", {}},
        // A proclitic before nothing but a stressed enclitic keeps the stress.
        {"[AG ~на+ ~ли+ AG]", "[AG ^на+ ~ли+ AG]", {}},
        // An enclitic after words without stress takes it.
        {"[AG ~вздр ~же+ AG]", "[AG ~вздр ^же+ AG]", {}},
        {"[AG ~до+м AG] [AG ~в ~са+д AG]", "[AG ^до+м AG] [AG ~в ^са+д AG]", {}},
    });
}

// A single word is primary even without a stress mark. An empty group only logs a warning and
// leaves the rest of the list as it was.
TEST_F(AccentGroupStressPlacementTest, OneWordIsPrimaryWithOrWithoutStress)
{
    expectPrimary(*processorFor("ru"), {
        {"[AG ~вздр AG]", "[AG ^вздр AG]", {}},
        {"[AG ^до+м AG]", "[AG ^до+м AG]", {}},
        {"[AG AG] @0 дом", "[AG AG] @0 дом", {warning("Can't set stress for empty AG.")}},
        {"", "", {}},
    });
}

// Both fallbacks mark two words: the candidate не stays primary and the last word, было, is added
// with a warning.
TEST_F(AccentGroupStressPlacementTest, WithoutAStressedCandidateTheLastStressedWordIsPrimary)
{
    expectPrimary(*processorFor("ru"), {
        // The only candidate, не, has no stress: было takes it, не stays primary.
        {"[AG ~не ~бы+ло AG]",
         "[AG ^не ^бы+ло AG]",
         {warning("There is no primary word in AG 'не было'. The last stressed word was marked as primary.")}},
        // No word has a stress: the last one.
        {"[AG ~не ~было AG]",
         "[AG ^не ^было AG]",
         {warning("There is no primary word in AG 'не было'. The last stressed word was marked as primary.")}},
    });
}

// With more than one stressed candidate, the last one, ко+т, wins with a warning. Under "be" the
// proclitic з is not stressed, so ха+ты wins alone, while stressed на+ makes two candidates and so
// a warning.
TEST_F(AccentGroupStressPlacementTest, AmbiguityLeavesTheLastStressedCandidate)
{
    expectPrimary(*processorFor("ru"), {
        {"[AG ~до+м ~вздр ~ко+т AG]",
         "[AG ~до+м ~вздр ^ко+т AG]",
         {warning("There is ambiguity in primary word selection for AG 'до+м вздр ко+т'.")}},
    });
    // Belarusian: clitics are ordinary candidates.
    expectPrimary(*processorFor("be"), {
        {"[AG ~з ~ха+ты AG]", "[AG ~з ^ха+ты AG]", {}},
        {"[AG ~на+ ~ха+ты AG]",
         "[AG ~на+ ^ха+ты AG]",
         {warning("There is ambiguity in primary word selection for AG 'на+ ха+ты'.")}},
        {"[AG ~не+ ~бы+ло AG]", "[AG ^не+ ~бы+ло AG]", {}},
    });
}

// A stress span picks the primary word no matter where it is; with two spans only the first is
// used and a warning is logged.
TEST_F(AccentGroupStressPlacementTest, StressMarkupWinsAndIsRemoved)
{
    expectPrimary(*processorFor("ru"), {
        {"[AG <stress>(1) ~на+ </stress> ~до+му AG]", "[AG ^на+ ~до+му AG]", {}},
        {"[AG ~до+м <stress>(1) ~ко+т </stress> ~са+д AG]", "[AG ~до+м ^ко+т ~са+д AG]", {}},
        {"[AG <stress>(1) ~на+ </stress> <stress>(1) ~до+му </stress> AG]",
         "[AG ^на+ ~до+му AG]",
         {warning("AG contains multiple stress tags: 'на дому'.")}},
        // Markup outside any group is removed too.
        {"<stress>(0) @0 вздр </stress> [AG ~до+м AG]", "@0 вздр [AG ^до+м AG]", {}},
    });
}

// Same construction rules as the base determination processor; failure texts are matched exactly
// for the missing resource and the unknown language.
TEST_F(AccentGroupStressPlacementTest, NeedsBothJoinListsAndAKnownLanguage)
{
    EXPECT_NE(test::failureOf([&] {
                  makeProcessor<AccentGroupStressPlacementProcessor>({{"AGLeftJoinDict", "AGLeftJoinDict"}});
              }),
              "");
    EXPECT_EQ(test::failureOf([&] {
                  makeProcessor<AccentGroupStressPlacementProcessor>(
                      {{"AGRightJoinDict", "AGRightJoinDict"}, {"AGLeftJoinDict", "NoSuchDict"}});
              }),
              "ret && \"Can't find resource.\"");
    EXPECT_EQ(test::failureOf([&] { processorFor("xx"); }), "isOk");
}

} // namespace
