/*
 * Checks that eventLines writes one tab-separated line per event, with kind, audio offset, wParam
 * and text, and that an empty list gives an empty string.
 */
#include "../event_lines.h"

#include <gtest/gtest.h>

using namespace veltra;
using namespace sapi::platform;

namespace {

TEST(EventLines, OneLinePerEventWithItsKindOffsetNumberAndText)
{
    std::vector<ReceivedEvent> events(3);
    events[0].id = SPEI_TTS_BOOKMARK;
    events[0].audioOffset = 100;
    events[0].wParam = 12;
    events[0].text = L"12";
    events[1].id = SPEI_TTS_BOOKMARK;
    // An offset past 32 bits must print whole, and a wParam cast from -3 must print as -3; ids
    // other than bookmarks print as "event" and the number.
    events[1].audioOffset = 4294967296ull;
    events[1].wParam = static_cast<WPARAM>(-3);
    events[1].text = L"-3 и\tдалей";
    events[2].id = 6;
    EXPECT_EQ(eventLines(events), "bookmark\t100\t12\t12\n"
                                  "bookmark\t4294967296\t-3\t-3 и\tдалей\n"
                                  "event 6\t0\t0\t\n");
    EXPECT_EQ(eventLines({}), "");
}

}
