/*
 * Checks the interest mask SPFEI builds for the bookmark event, the text form of a GUID, and GUID
 * equality.
 */
#include <sapi/platform/guid.h>
#include <sapi/platform/speech_records.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

TEST(SpeechRecords, BookmarkInterestMask)
{
    EXPECT_EQ(SPFEI(SPEI_TTS_BOOKMARK), 0x240000010ull);
}

TEST(SpeechRecords, GuidText)
{
    EXPECT_EQ(GuidToString(SPDFID_WaveFormatEx), L"{C31ADBAE-527F-4FF5-A230-F62BB61FF70C}");
    GUID other = SPDFID_WaveFormatEx;
    EXPECT_TRUE(other == SPDFID_WaveFormatEx);
    // Flipping one bit of the last byte must make the GUIDs differ, so the comparison covers Data4
    // to its end.
    other.Data4[7] ^= 1;
    EXPECT_TRUE(other != SPDFID_WaveFormatEx);
}
