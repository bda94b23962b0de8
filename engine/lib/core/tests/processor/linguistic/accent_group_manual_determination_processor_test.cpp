/*
 * Checks that AccentGroupManualDeterminationProcessor turns each <ag> ... </ag> pair into an
 * accent group and removes the tags. It also checks that some inputs drop or limit a group with a
 * warning: a group with punctuation inside, an empty group and nested markup. Stress markup inside
 * a group is kept, and several stress spans in one group are kept with a warning.
 */
#include <core/processor/linguistic/accent_group_manual_determination_processor.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

struct Case
{
    const char* input;
    const char* groups;
    // Warnings expected from the run as "entity: text", in logging order; an empty list means the
    // case must log none.
    std::vector<std::string> warnings;
};

class AccentGroupManualDeterminationTest : public test::LinguisticFixture
{
};

TEST_F(AccentGroupManualDeterminationTest, MakesOneGroupPerMarkupPairAndRemovesTheTags)
{
    const auto processor = makeProcessor<AccentGroupManualDeterminationProcessor>({}, "AccentGroupManualDetermination");
    const Case cases[] = {
        {"<ag> @0 на @1 дому </ag>", "[AG @0 на @1 дому AG]", {}},
        {"@0 он <ag> @1 на @2 дому </ag> @3 .", "@0 он [AG @1 на @2 дому AG] @3 .", {}},
        {"<ag> @0 а </ag> <ag> @1 б @2 в </ag>", "[AG @0 а AG] [AG @1 б @2 в AG]", {}},
        {"<ag> @0 на <stress> @1 дому </stress> </ag>", "[AG @0 на <stress> @1 дому </stress> AG]", {}},
        {"<ag> <stress> @0 он </stress> @1 же </ag>", "[AG <stress> @0 он </stress> @1 же AG]", {}},
        {"@0 дом", "@0 дом", {}},
        {"<ag> <stress> @0 на </stress> <stress> @1 дому </stress> </ag>",
         "[AG <stress> @0 на </stress> <stress> @1 дому </stress> AG]",
         {"AccentGroupManualDetermination: AG tag contains multiple stress tags: "
          "'<ag><stress pos=\"1\">на</stress><stress pos=\"1\">дому</stress></ag>'."}},
        {"<ag> @0 на @1 , @2 дому </ag> <ag> @3 дом </ag>",
         "@0 на @1 , @2 дому [AG @3 дом AG]",
         {"AccentGroupManualDetermination: There is ',' punctuation mark token inside AG tags."}},
        {"<ag> </ag> @0 дом", "@0 дом", {"LinguisticsTools: Can't frame the accent group. It contains no words."}},
        // Groups never nest: markup inside markup makes the inner group only.
        {"<ag> <ag> @0 а </ag> @1 б </ag>",
         "[AG @0 а AG] @1 б",
         {"AccentGroupManualDetermination: AG tags are nested or overlap at the 'а' word."}},
    };
    // The same processor instance handles every case, so the cases also show that it keeps no
    // state between runs.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(run(*processor, c.input), expected(c.groups));
        // Comparing the whole list checks both which warnings appear and that no extra one is
        // logged.
        EXPECT_EQ(caseWarnings, c.warnings);
    }
}

} // namespace
