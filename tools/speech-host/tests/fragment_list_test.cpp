/*
 * Tests that FragmentList turns parsed script fragments into a chain of SPVTEXTFRAG records, which
 * a voice walks from first() through pNext until it reaches null.
 */
#include <speech-host/fragment_list.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veltra;
using namespace sapi::platform;

namespace {

// The records link the fragments in order, carry their state and point at
// texts that live as long as the list (not at the parser's copies).
TEST(FragmentList, LinksTheFragmentsInOrderWithTheirTextsAndStates)
{
    std::vector<ScriptFragment> fragments = parseFragmentScript(
        "text Мама ушла домой, потому что было уже очень поздно.\nrate -4\nvolume 30\npitch 2\nsilence 700\n"
        "bookmark 5\n");
    const FragmentList list(std::move(fragments));
    // Clearing the moved-from vector shows that no record points into the parser's storage.
    fragments.clear();
    // Six directives give only three records, because rate, volume and pitch change the state
    // carried by later fragments and make no record of their own.
    ASSERT_EQ(list.size(), 3u);

    const SPVTEXTFRAG* speak = list.first();
    ASSERT_NE(speak, nullptr);
    EXPECT_EQ(speak->State.eAction, SPVA_Speak);
    EXPECT_EQ(std::wstring(speak->pTextStart, speak->ulTextLen), L"Мама ушла домой, потому что было уже очень поздно.");
    EXPECT_EQ(speak->State.RateAdj, 0);
    EXPECT_EQ(speak->State.Volume, 100);

    const SPVTEXTFRAG* silence = speak->pNext;
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->State.eAction, SPVA_Silence);
    EXPECT_EQ(silence->State.SilenceMSecs, 700u);
    EXPECT_EQ(silence->State.RateAdj, -4);
    EXPECT_EQ(silence->State.Volume, 30);
    EXPECT_EQ(silence->State.PitchAdj.MiddleAdj, 2);
    // A silence has no text, but its start pointer is still non-null, with a length of zero.
    ASSERT_NE(silence->pTextStart, nullptr);
    EXPECT_EQ(silence->ulTextLen, 0u);

    const SPVTEXTFRAG* bookmark = silence->pNext;
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->State.eAction, SPVA_Bookmark);
    EXPECT_EQ(std::wstring(bookmark->pTextStart, bookmark->ulTextLen), L"5");
    EXPECT_EQ(bookmark->pNext, nullptr);
}

TEST(FragmentList, AnEmptyListHasNoFirstRecord)
{
    // An empty list gives a null head, so a walk over it ends at once.
    const FragmentList list({});
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.size(), 0u);
}

}
