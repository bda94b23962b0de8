// The engine object driven in process, over the fixture database.
#include <speech-host/engine_object_host.h>
#include <speech-host/voice_tokens.h>
#include <speech-host/wav_writer.h>

#include "tool_runner.h"
#include "wav_view.h"

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace veltra;
using namespace sapi::platform;

namespace {

class EngineObjectHostTest : public ::testing::Test
{
protected:
    tts::engine::test::TemporaryDirectory directory;
};

TEST_F(EngineObjectHostTest, BothVoicesSpeakInto48kHzWavFiles)
{
    struct Case
    {
        const wchar_t* language;
        const char* script;
    };
    const Case cases[] = {
        {L"ru", "text Мама ушла домой.\nbookmark 7\n"},
        {L"be", "text Мова. Школа ідзе.\nbookmark 7\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        // Each case picks its voice by language from the fixture database.
        EngineObjectHost host(VELTRA_FIXTURE_DB, findVoiceByLanguage(c.language));
        const WAVEFORMATEX& format = host.outputFormat();
        EXPECT_EQ(format.nSamplesPerSec, 48000u);
        // 96000 bytes per second at 48000 samples per second is two bytes per sample frame.
        EXPECT_EQ(format.nAvgBytesPerSec, 96000u);

        const std::string path = directory.filePath("speech.wav");
        const FragmentList fragments(parseFragmentScript(c.script));
        const std::vector<ReceivedEvent> events = speakIntoWav(host, 0, fragments, SiteActions(), path);
        const test::WavView wav = test::readWav(test::readFile(path));
        EXPECT_TRUE(wav.isPcm16Mono());
        EXPECT_EQ(wav.sampleFreq, 48000u);
        // The size stated in the data chunk must equal the bytes actually following the header.
        EXPECT_EQ(wav.dataSize, wav.sampleBytes.size());
        // More than a quarter second of audio (12000 samples at 48 kHz) and a peak above 1000 show
        // that speech was produced rather than silence.
        EXPECT_GT(wav.samples().size(), 48000u / 4);
        EXPECT_GT(wav.peak(), 1000);
        // The bookmark is the only event the host receives. It carries its text "7" both as a
        // string and as the number in wParam.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].text, L"7");
        EXPECT_EQ(events[0].wParam, 7u);
    }
}

// A failure of the output is what the host reports, not the voice's result
// of a stopped Speak; the file is not kept.
TEST_F(EngineObjectHostTest, AnOutputThatFailsStopsTheSpeech)
{
    EngineObjectHost host(VELTRA_FIXTURE_DB, findVoiceByLanguage(L"ru"));
    const FragmentList fragments(parseFragmentScript("text Мама ушла домой.\ntext Кот устал.\n"));
    unsigned calls = 0;
    // The output throws on its first call. The site keeps that failure and fails later writes
    // without calling the output again, which is why calls ends at 1.
    RecordingSite site({}, [&calls](const std::int16_t*, std::size_t) {
        ++calls;
        throw WavWriteError("cannot write 'x.wav': No space left on device");
    });
    try
    {
        host.speak(0, fragments, site);
        ADD_FAILURE() << "the failure was lost";
    }
    catch (const WavWriteError& e)
    {
        EXPECT_STREQ(e.what(), "cannot write 'x.wav': No space left on device");
    }
    EXPECT_EQ(calls, 1u);

    // Two failing outputs: /dev/full opens but refuses writes, and a path in a missing folder
    // cannot be opened at all. Both reach the caller as WavWriteError, and in the missing-folder
    // case nothing is created.
    EXPECT_THROW(speakIntoWav(host, 0, fragments, SiteActions(), "/dev/full"), WavWriteError);
    const std::string missing = directory.filePath("missing/speech.wav");
    EXPECT_THROW(speakIntoWav(host, 0, fragments, SiteActions(), missing), WavWriteError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(HostCallError, NamesTheCallAndItsResultInHex)
{
    // The message shows the result as eight upper-case hex digits of its unsigned value: E_FAIL as
    // 0x80004005, E_OUTOFMEMORY as 0x8007000E.
    const HostCallError error("Speak", E_FAIL);
    EXPECT_STREQ(error.what(), "Speak failed: 0x80004005");
    EXPECT_EQ(error.result(), E_FAIL);
    EXPECT_STREQ(HostCallError("CreateInstance", E_OUTOFMEMORY).what(), "CreateInstance failed: 0x8007000E");
}

}
