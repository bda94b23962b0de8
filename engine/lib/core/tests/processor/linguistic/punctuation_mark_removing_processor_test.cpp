/*
 * Checks that the punctuation mark removing processor deletes every mark token. Position tokens,
 * words, and phrase and accent-group brackets stay in place, and an empty list stays empty.
 */
#include <core/data/token/punctuation_mark_token.h>
#include <core/processor/linguistic/punctuation_mark_removing_processor.h>

#include "linguistic_fixture.h"

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

class PunctuationMarkRemovingTest : public test::LinguisticFixture
{
};

TEST_F(PunctuationMarkRemovingTest, RemovesEveryMarkAndNothingElse)
{
    const auto processor = makeProcessor<PunctuationMarkRemovingProcessor>({}, "PunctuationMarkRemoving");
    EXPECT_EQ(run(*processor, "@0 - [PH [AG @1 а AG] @2 , [AG @3 б AG] @4 ... @5 . PH] @6 ! @7 ?"),
              expected("@0 [PH [AG @1 а AG] @2 [AG @3 б AG] @4 @5 PH] @6 @7"));
    EXPECT_EQ(run(*processor, ""), "");
}

} // namespace
