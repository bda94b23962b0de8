/*
 * Tests RecordingSite, the engine site that reports the scripted bookmark interest, abort and rate
 * and volume changes, passes written bytes on as 16-bit samples and copies the events it receives.
 * makeSite collects every sample passed on in audio. writeChunk sends count samples of value 7 as
 * one Write. Together they let each test check chunk counts and output calls step by step.
 */
#include <speech-host/recording_site.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace veltra;
using namespace sapi::platform;

namespace {

class RecordingSiteTest : public ::testing::Test
{
protected:
    RecordingSite makeSite(SiteActions actions)
    {
        return RecordingSite(std::move(actions), [this](const std::int16_t* samples, std::size_t count) {
            audio.insert(audio.end(), samples, samples + count);
        });
    }

    // Writes one chunk of `count` samples.
    HRESULT writeChunk(RecordingSite& site, std::size_t count = 4)
    {
        const std::vector<std::int16_t> samples(count, 7);
        ULONG written = 0;
        // The byte count is twice the sample count, since each sample takes two bytes.
        return site.Write(samples.data(), static_cast<ULONG>(2 * count), &written);
    }

    std::vector<std::int16_t> audio;
};

TEST_F(RecordingSiteTest, ReportsInterestInBookmarksOnlyWhenAsked)
{
    ULONGLONG interest = 0;
    RecordingSite wanting = makeSite({});
    ASSERT_EQ(wanting.GetEventInterest(&interest), S_OK);
    EXPECT_EQ(interest, SPFEI(SPEI_TTS_BOOKMARK));
    EXPECT_EQ(interest & 0x240000010ull, 0x240000010ull);

    SiteActions none;
    none.bookmarks = false;
    RecordingSite notWanting = makeSite(none);
    ASSERT_EQ(notWanting.GetEventInterest(&interest), S_OK);
    EXPECT_EQ(interest, 0u);
    EXPECT_EQ(notWanting.GetEventInterest(nullptr), E_POINTER);
}

// The samples reach the output little-endian, also when a write splits one.
TEST_F(RecordingSiteTest, WritesPassTheSamplesOnAndAreCounted)
{
    RecordingSite site = makeSite({});
    // The first write carries two whole samples and the low byte 0x00 of a third. The next write's
    // 0x80 completes that sample as 0x8000, which reads as -32768.
    const unsigned char bytes[] = {0x34, 0x12, 0xFF, 0xFF, 0x00};
    ULONG written = 0;
    ASSERT_EQ(site.Write(bytes, sizeof(bytes), &written), S_OK);
    EXPECT_EQ(written, sizeof(bytes));
    const unsigned char rest[] = {0x80};
    ASSERT_EQ(site.Write(rest, sizeof(rest), nullptr), S_OK);
    EXPECT_EQ(audio, (std::vector<std::int16_t>{0x1234, -1, -32768}));
    // Both writes count as chunks, even though the first one left a byte pending. All six bytes
    // are counted.
    EXPECT_EQ(site.writtenChunks(), 2u);
    EXPECT_EQ(site.writtenBytes(), 6u);
    // A null buffer with a nonzero size is refused.
    EXPECT_EQ(site.Write(nullptr, 2, &written), E_POINTER);
}

TEST_F(RecordingSiteTest, AbortsOnceTheScriptedNumberOfChunksIsWritten)
{
    SiteActions actions;
    actions.abortAfterChunks = 2;
    RecordingSite site = makeSite(actions);
    EXPECT_EQ(site.GetActions(), SPVES_CONTINUE);
    ASSERT_EQ(writeChunk(site), S_OK);
    EXPECT_EQ(site.GetActions(), SPVES_CONTINUE);
    ASSERT_EQ(writeChunk(site), S_OK);
    // Abort is reported once writtenChunks reaches abortAfterChunks, here after the second chunk.
    // With a limit of 0 it is reported before any write.
    EXPECT_EQ(site.GetActions(), SPVES_ABORT);

    actions.abortAfterChunks = 0;
    EXPECT_EQ(makeSite(actions).GetActions(), SPVES_ABORT);
}

// A change of rate or volume is pending from the scripted chunk on until
// the voice reads the new value; before, the host's values are the
// initial ones.
TEST_F(RecordingSiteTest, RateAndVolumeChangesArePendingUntilRead)
{
    SiteActions actions;
    actions.rate = -6;
    actions.volume = 35;
    actions.changeAfterChunks = 1;
    RecordingSite site = makeSite(actions);
    LONG rate = 99;
    USHORT volume = 99;
    EXPECT_EQ(site.GetActions(), SPVES_CONTINUE);
    ASSERT_EQ(site.GetRate(&rate), S_OK);
    ASSERT_EQ(site.GetVolume(&volume), S_OK);
    // Before the first chunk the change is not yet due, so the host reports rate 0 and volume 100.
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(volume, 100);

    ASSERT_EQ(writeChunk(site), S_OK);
    // After the first chunk both changes are due. Each flag drops as soon as its Get call has read
    // the new value, so the voice sees each change only once.
    EXPECT_EQ(site.GetActions(), SPVES_RATE | SPVES_VOLUME);
    ASSERT_EQ(site.GetRate(&rate), S_OK);
    EXPECT_EQ(rate, -6);
    EXPECT_EQ(site.GetActions(), SPVES_VOLUME);
    ASSERT_EQ(site.GetVolume(&volume), S_OK);
    EXPECT_EQ(volume, 35);
    EXPECT_EQ(site.GetActions(), SPVES_CONTINUE);
    // The new values stay the host's.
    ASSERT_EQ(site.GetRate(&rate), S_OK);
    EXPECT_EQ(rate, -6);

    EXPECT_EQ(site.GetRate(nullptr), E_POINTER);
    EXPECT_EQ(site.GetVolume(nullptr), E_POINTER);
}

// A failing output fails the write and every later one; the failure is
// kept for the host to report.
TEST_F(RecordingSiteTest, AnOutputFailureFailsTheWritesAndIsKept)
{
    int calls = 0;
    RecordingSite site({}, [&calls](const std::int16_t*, std::size_t) {
        ++calls;
        throw std::runtime_error("disk full");
    });
    // The output is called only on the first write. The second write fails from the kept failure,
    // and neither write counts as a chunk.
    EXPECT_EQ(writeChunk(site), E_FAIL);
    EXPECT_EQ(writeChunk(site), E_FAIL);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(site.writtenChunks(), 0u);
    // The inner catch checks the message, then rethrows so that EXPECT_THROW can check the type.
    EXPECT_THROW(
        {
            try
            {
                site.rethrowFailure();
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "disk full");
                throw;
            }
        },
        std::runtime_error);
    // A site whose output never failed has nothing to rethrow.
    EXPECT_NO_THROW(makeSite({}).rethrowFailure());
}

// Event texts are copied: the voice frees them after AddEvents.
TEST_F(RecordingSiteTest, KeepsTheEventsWithCopiesOfTheirTexts)
{
    RecordingSite site = makeSite({});
    std::vector<std::wstring> texts = {L"1", L"mark two"};
    SPEVENT events[3] = {};
    for (std::size_t i = 0; i < 2; ++i)
    {
        events[i].eEventId = SPEI_TTS_BOOKMARK;
        events[i].elParamType = SPET_LPARAM_IS_STRING;
        events[i].ullAudioStreamOffset = 100 * (i + 1);
        events[i].wParam = i == 0 ? 1 : 0;
        events[i].lParam = reinterpret_cast<LPARAM>(texts[i].c_str());
    }
    // The third event keeps its zeroed lParam type and lParam, so no text is taken from it.
    events[2].eEventId = 1;
    events[2].ulStreamNum = 3;
    ASSERT_EQ(site.AddEvents(events, 3), S_OK);
    // Replacing the strings after AddEvents shows that the site kept its own copies.
    texts = {L"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", L"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"};

    const std::vector<ReceivedEvent>& received = site.events();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].id, SPEI_TTS_BOOKMARK);
    EXPECT_EQ(received[0].paramType, SPET_LPARAM_IS_STRING);
    EXPECT_EQ(received[0].audioOffset, 100u);
    EXPECT_EQ(received[0].wParam, 1u);
    EXPECT_EQ(received[0].text, L"1");
    EXPECT_EQ(received[1].audioOffset, 200u);
    EXPECT_EQ(received[1].text, L"mark two");
    EXPECT_EQ(received[2].id, 1);
    EXPECT_EQ(received[2].streamNumber, 3u);
    EXPECT_EQ(received[2].text, L"");

    EXPECT_EQ(site.AddEvents(nullptr, 1), E_POINTER);
    // A null array is accepted when the count is 0.
    EXPECT_EQ(site.AddEvents(nullptr, 0), S_OK);
}

}
