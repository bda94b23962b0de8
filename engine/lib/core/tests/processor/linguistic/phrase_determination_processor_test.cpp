/*
 * Checks the phrase determination processor on token lists written as text. It gathers accent
 * groups ([AG ... AG]) into phrases ([PH ... PH]), and each ending mark closes its phrase and
 * stays inside it as the last token. Each case builds its input with the linguistic fixture, runs
 * a processor made with no parameters, and compares the result with the canonical form of the
 * expected text. Only the last test expects a warning.
 */
#include <core/processor/linguistic/phrase_determination_processor.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tts::engine;

namespace {

class PhraseDeterminationTest : public test::LinguisticFixture
{
protected:
    struct Case
    {
        const char* input;
        const char* phrases;
    };

    // Builds one processor and runs it over every case in turn. The trace names the failing input,
    // and no case may leave a warning behind.
    void expectPhrases(const std::vector<Case>& cases)
    {
        const auto processor = makeProcessor<PhraseDeterminationProcessor>({}, "PhraseDetermination");
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.input);
            EXPECT_EQ(run(*processor, c.input), expected(c.phrases));
            EXPECT_TRUE(caseWarnings.empty());
        }
    }
};

TEST_F(PhraseDeterminationTest, EndingMarksCloseAPhraseAndBelongToIt)
{
    expectPhrases({
        {"[AG @0 а AG] [AG @1 б AG]", "[PH [AG @0 а AG] [AG @1 б AG] PH]"},
        {"[AG @0 а AG] @1 .", "[PH [AG @0 а AG] @1 . PH]"},
        {"[AG @0 а AG] @1 . [AG @2 б AG] @3 ? [AG @4 в AG] @5 !",
         "[PH [AG @0 а AG] @1 . PH] [PH [AG @2 б AG] @3 ? PH] [PH [AG @4 в AG] @5 ! PH]"},
        {"[AG @0 а AG] @1 . [AG @2 б AG]", "[PH [AG @0 а AG] @1 . PH] [PH [AG @2 б AG] PH]"},
        {"[AG @0 а AG] @1 ; [AG @2 б AG]", "[PH [AG @0 а AG] @1 ; PH] [PH [AG @2 б AG] PH]"},
    });
}

TEST_F(PhraseDeterminationTest, OtherMarksStayInsideThePhrase)
{
    expectPhrases({
        {"[AG @0 а AG] @1 , [AG @2 б AG] @3 : [AG @4 в AG] @5 - [AG @6 г AG] @7 ... [AG @8 д AG] @9 ( [AG @10 е AG] @11 )",
         "[PH [AG @0 а AG] @1 , [AG @2 б AG] @3 : [AG @4 в AG] @5 - [AG @6 г AG] @7 ... [AG @8 д AG] @9 ( [AG @10 е AG] @11 ) PH]"},
    });
}

// A mark right after another mark has no group of its own, so it stays between phrases. A list of
// marks alone, or an empty one, gets no phrase at all.
TEST_F(PhraseDeterminationTest, MarksWithoutAGroupBeforeThemEndNoPhrase)
{
    expectPhrases({
        {"[AG @0 а AG] @1 ? @2 ! [AG @3 б AG]", "[PH [AG @0 а AG] @1 ? PH] @2 ! [PH [AG @3 б AG] PH]"},
        // The first phrase starts at the front of the list, before a leading mark.
        {"@0 . [AG @1 а AG] @2 !", "[PH @0 . [AG @1 а AG] @2 ! PH]"},
        {"@0 ! [AG @1 а AG]", "[PH @0 ! [AG @1 а AG] PH]"},
        {"@0 .", "@0 ."},
        {"", ""},
    });
}

TEST_F(PhraseDeterminationTest, WarnsAboutWordsOutsideEveryPhrase)
{
    const auto processor = makeProcessor<PhraseDeterminationProcessor>({}, "PhraseDetermination");
    // The bare word 'б' after the first phrase sits in no accent group. It stays outside every
    // phrase and is reported once, by name.
    EXPECT_EQ(run(*processor, "[AG @0 а AG] @1 . @2 б"), expected("[PH [AG @0 а AG] @1 . PH] @2 б"));
    EXPECT_EQ(caseWarnings, std::vector<std::string>{"PhraseDetermination: There  'б' was not framed by phrase."});
}

} // namespace
