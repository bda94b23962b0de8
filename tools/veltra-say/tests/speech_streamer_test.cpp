// Speech streamed from the engine over the fixture database into WAV output.
#include "../engine_session.h"
#include "../speech_streamer.h"
#include "tool_runner.h"
#include "wav_view.h"

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace veltra;
using test::readFile;
using test::readWav;

namespace {

// Nine words the fixture dictionaries know, in two sentences.
const char* const kSentences = "Мама ушла домой, кот устал. Сегодня она пьёт молоко. ";

// Builds an engine session over the fixture database. Each test runs a text through its aggregator
// and then streams the speech chunks through SpeechStreamer into a WavWriter on a file descriptor.
class SpeechStreamerTest : public ::testing::Test
{
protected:
    SpeechStreamerTest()
    {
        options.database = VELTRA_FIXTURE_DB;
        // The database path must be in options before the session is built from them.
        session = std::make_unique<EngineSession>(allocator, options, options.database);
    }

    // The output file of the temporary directory.
    int openOutput()
    {
        // The descriptor is kept so outputSize can stat the file while it is being written and the
        // destructor closes it.
        output = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(output, 0);
        return output;
    }

    ~SpeechStreamerTest() override
    {
        if (output >= 0)
            close(output);
    }

    off_t outputSize() const
    {
        struct stat status;
        // A failed fstat gives -1, which no size comparison matches.
        return fstat(output, &status) == 0 ? status.st_size : -1;
    }

    tts::engine::Aggregator& aggregator() { return session->aggregator(); }

    tts::engine::DefaultAllocator allocator;
    Options options;
    std::unique_ptr<EngineSession> session;
    tts::engine::test::TemporaryDirectory directory;
    // Members are initialised in declaration order, so directory exists before the path is taken
    // from it.
    const std::string path = directory.filePath("speech.wav");
    int output = -1;
};

// Every chunk is in the file before the next one is synthesised: a long
// text is never held whole as audio.
TEST_F(SpeechStreamerTest, ALongTextReachesTheFileChunkByChunk)
{
    std::string text;
    // 223 copies of nine words each give 2007 words.
    for (int i = 0; i < 223; ++i)
        text += kSentences;  // 2007 words
    aggregator().run(text.c_str());
    const std::size_t count = aggregator().getSpeechChunkCount();
    // More than 100 chunks, so the check below runs over many separate writes.
    EXPECT_GT(count, 100u);

    WavWriter writer(openOutput(), "'speech.wav'", aggregator().getSampleFreq());
    SpeechStreamer streamer(aggregator(), writer);
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t before = writer.dataBytes();
        streamer.writeChunk(i);
        EXPECT_GT(writer.dataBytes(), before) << "chunk " << i;
        // After each chunk the file already holds the header plus all data written so far, so the
        // writer is not holding speech back. ASSERT stops at the first chunk that lags.
        ASSERT_EQ(outputSize(), off_t(WavWriter::kHeaderSize + writer.dataBytes())) << "chunk " << i;
    }
    // finish completes the header, whose data size must then match what was streamed.
    writer.finish();
    EXPECT_EQ(readWav(readFile(path)).dataSize, writer.dataBytes());
}

TEST_F(SpeechStreamerTest, TheStreamHoldsEveryChunksSamplesInOrder)
{
    // Two copies of the sentences, so the speech comes in more than one chunk.
    aggregator().run((std::string(kSentences) + kSentences).c_str());
    ASSERT_GT(aggregator().getSpeechChunkCount(), 1u);
    WavWriter writer(openOutput(), "'speech.wav'", aggregator().getSampleFreq());
    SpeechStreamer(aggregator(), writer).writeAll();
    writer.finish();

    std::vector<std::uint8_t> bytes;
    // Synthesises every chunk again, in order, into one buffer to compare against the streamed
    // file.
    for (std::size_t i = 0; i < aggregator().getSpeechChunkCount(); ++i)
        aggregator().synthesiseSpeechChunk(i, bytes);
    const test::WavView wav = readWav(readFile(path));
    EXPECT_EQ(wav.sampleFreq, 48000u);
    EXPECT_EQ(wav.dataSize, bytes.size());
    EXPECT_EQ(wav.sampleBytes, std::string(bytes.begin(), bytes.end()));
}

TEST_F(SpeechStreamerTest, AWriteFailureStopsTheStreamWithItsMessage)
{
    aggregator().run(kSentences);
    int ends[2];
    // With the read end closed, any write to ends[1] fails with EPIPE.
    ASSERT_EQ(pipe(ends), 0);
    WavWriter writer(ends[1], "standard output", aggregator().getSampleFreq());
    close(ends[0]);
    // The write fails (EPIPE) instead of ending the test program.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    try
    {
        SpeechStreamer(aggregator(), writer).writeChunk(0);
        ADD_FAILURE() << "the speech went nowhere without an error";
    }
    catch (const WavWriteError& e)
    {
        // The message joins the name given to WavWriter with the system's error text.
        EXPECT_STREQ(e.what(), "cannot write standard output: Broken pipe");
    }
    std::signal(SIGPIPE, previous);
    close(ends[1]);
}

}
