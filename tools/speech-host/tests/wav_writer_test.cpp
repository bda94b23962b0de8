/*
 * Exercises WavWriter through real descriptors: files in a temporary directory, a pipe, /dev/full
 * and /dev/null. Each test builds a writer, feeds it blocks of samples, calls finish() where the
 * stream is complete, and reads the bytes back with readFile and readWav to check the header
 * fields, the sizes and the samples. The fixture opens files on demand and closes each descriptor
 * it opened once the test ends, because WavWriter leaves its descriptor open.
 */
#include <speech-host/wav_writer.h>
#include "tool_runner.h"
#include "wav_view.h"

#include <base_test/temporary_directory.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

using veltra::WavWriteError;
using veltra::WavWriter;
using veltra::test::readFile;
using veltra::test::readWav;
using veltra::test::WavView;

namespace {

class WavWriterTest : public ::testing::Test
{
protected:
    // A file of the temporary directory, opened for writing with `flags`.
    int openFile(const std::string& name, int flags = O_TRUNC)
    {
        // O_CREAT plus the caller's flags: O_TRUNC by default for a fresh file, O_APPEND or 0 to
        // keep what the file already holds.
        const int descriptor = open(path(name).c_str(), O_WRONLY | O_CREAT | flags, 0644);
        EXPECT_GE(descriptor, 0) << name;
        m_descriptors.push_back(descriptor);
        return descriptor;
    }

    std::string path(const std::string& name) const { return directory.filePath(name); }

    ~WavWriterTest() override
    {
        // Runs after the test body, so writers in inner scopes always see an open descriptor; a
        // failed open adds -1, which close just refuses.
        for (const int descriptor : m_descriptors)
            close(descriptor);
    }

    tts::engine::test::TemporaryDirectory directory;

private:
    std::vector<int> m_descriptors;
};

TEST_F(WavWriterTest, WritesTheHeaderAndLittleEndianSamples)
{
    WavWriter writer(openFile("known.wav"), "'known.wav'", 48000);
    const std::int16_t samples[] = {1, -2, 0x1234};
    // The header is already in the file from the constructor; finish() rewrites its sizes because
    // a regular file opened without O_APPEND can seek.
    writer.write(samples, 3);
    writer.finish();

    // The RIFF size is 36 plus the 6 data bytes of three samples, and each sample goes low byte
    // first, with -2 written as its 16-bit two's-complement pattern.
    const std::string expected = std::string("RIFF") + std::string("\x2A\x00\x00\x00", 4) + "WAVE" + "fmt " +
                                 std::string("\x10\x00\x00\x00", 4) +  // format chunk size 16
                                 std::string("\x01\x00\x01\x00", 4) +  // PCM, mono
                                 std::string("\x80\xBB\x00\x00", 4) +  // 48000 Hz
                                 std::string("\x00\x77\x01\x00", 4) +  // 96000 bytes a second
                                 std::string("\x02\x00\x10\x00", 4) +  // 2 bytes a frame, 16 bits
                                 "data" + std::string("\x06\x00\x00\x00", 4) +
                                 std::string("\x01\x00\xFE\xFF\x34\x12", 6);
    EXPECT_EQ(readFile(path("known.wav")), expected);
    EXPECT_EQ(writer.dataBytes(), 6u);
}

// Whatever the number and sizes of the blocks (odd ones, empty ones), the
// sizes count every sample, once.
TEST_F(WavWriterTest, SizesCountEverySampleOfEveryBlock)
{
    // 241 equal samples, so the blocks of a case sum to at most 241 and the read-back compares
    // against `count` sevens.
    const std::vector<std::int16_t> samples(241, 7);
    struct Case
    {
        unsigned sampleFreq;
        std::vector<std::size_t> blocks;
    };
    // Blocks of 1 and 239 give odd sizes, zero-length blocks must add nothing, and no blocks at
    // all leave a data size of 0.
    const Case cases[] = {
        {44100, {1, 239, 1}},
        {48000, {0, 241, 0}},
        {16000, {}},
    };
    for (const Case& c : cases)
    {
        const std::string name = std::to_string(c.sampleFreq) + ".wav";
        WavWriter writer(openFile(name), name, c.sampleFreq);
        std::size_t count = 0;
        for (const std::size_t block : c.blocks)
        {
            // Each block starts where the previous one ended, so the file holds exactly the first
            // `count` samples.
            writer.write(samples.data() + count, block);
            count += block;
        }
        writer.finish();

        const WavView wav = readWav(readFile(path(name)));
        EXPECT_TRUE(wav.isPcm16Mono()) << name;
        EXPECT_EQ(wav.sampleFreq, c.sampleFreq);
        EXPECT_EQ(wav.byteRate, 2 * c.sampleFreq);
        EXPECT_EQ(wav.dataSize, 2 * count) << name;
        // For 241 samples, dataSize is 482 and riffSize is 36 + 482 = 518.
        EXPECT_EQ(wav.riffSize, 36 + 2 * count) << name;
        EXPECT_EQ(wav.sampleBytes.size(), 2 * count) << name;
        EXPECT_EQ(wav.samples(), std::vector<std::int16_t>(count, 7)) << name;
    }
}

// Before finish() (a run cut short) and where the header cannot be
// rewritten, the sizes say "to the end of the stream".
TEST_F(WavWriterTest, SizesStayOpenWhereTheHeaderCannotBeRewritten)
{
    const std::int16_t samples[] = {5, 6};
    {
        // No finish() is called, so the header keeps kUnknownSize as after a run cut short, even
        // though this writer could rewrite it.
        WavWriter writer(openFile("unfinished.wav"), "'unfinished.wav'", 48000);
        writer.write(samples, 2);
        EXPECT_TRUE(writer.rewritesSizes());
        const WavView wav = readWav(readFile(path("unfinished.wav")));
        EXPECT_EQ(wav.riffSize, WavWriter::kUnknownSize);
        EXPECT_EQ(wav.dataSize, WavWriter::kUnknownSize);
    }

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    {
        // A pipe cannot seek, so the writer records offset -1 and finish() leaves the header
        // alone.
        WavWriter writer(ends[1], "standard output", 44100);
        writer.write(samples, 2);
        writer.finish();
        EXPECT_FALSE(writer.rewritesSizes());
    }
    // The write end is closed before reading so read reports end of stream instead of blocking
    // once the pipe is empty; the writer never closes it itself.
    close(ends[1]);
    std::string streamed;
    char buffer[256];
    // Stops when read returns 0 at end of stream or -1 on an error.
    for (ssize_t size; (size = read(ends[0], buffer, sizeof(buffer))) > 0;)
        streamed.append(buffer, static_cast<std::size_t>(size));
    close(ends[0]);
    const WavView piped = readWav(streamed);
    EXPECT_TRUE(piped.isPcm16Mono());
    EXPECT_EQ(piped.sampleFreq, 44100u);
    EXPECT_EQ(piped.riffSize, WavWriter::kUnknownSize);
    EXPECT_EQ(piped.dataSize, WavWriter::kUnknownSize);
    EXPECT_EQ(piped.samples(), (std::vector<std::int16_t>{5, 6}));

    // Appending writes go to the end whatever the offset, so the header is
    // left as it is, and so is what the file held before.
    directory.writeFile("appended.wav", "before");
    {
        WavWriter writer(openFile("appended.wav", O_APPEND), "'appended.wav'", 48000);
        writer.write(samples, 2);
        writer.finish();
        EXPECT_FALSE(writer.rewritesSizes());
    }
    const std::string appended = readFile(path("appended.wav"));
    EXPECT_EQ(appended.substr(0, 6), "before");
    // The WAV starts right after the six bytes of "before", and its sizes were never filled in.
    EXPECT_EQ(readWav(appended.substr(6)).dataSize, WavWriter::kUnknownSize);
}

TEST_F(WavWriterTest, AHeaderAfterEarlierContentGetsItsSizesInItsOwnPlace)
{
    directory.writeFile("offset.wav", "0123456789");
    // Flags 0 keep the ten existing bytes, and the seek puts the header at offset 10, which the
    // writer records as the header's place.
    const int descriptor = openFile("offset.wav", 0);
    ASSERT_EQ(lseek(descriptor, 10, SEEK_SET), 10);
    WavWriter writer(descriptor, "'offset.wav'", 48000);
    const std::int16_t samples[] = {1, 2, 3};
    writer.write(samples, 3);
    writer.finish();

    const std::string bytes = readFile(path("offset.wav"));
    EXPECT_EQ(bytes.substr(0, 10), "0123456789");
    const WavView wav = readWav(bytes.substr(10));
    // 42 = 36 + 6 bytes of three samples, written at file offsets 14 and 50 instead of 4 and 40.
    EXPECT_EQ(wav.riffSize, 42u);
    EXPECT_EQ(wav.dataSize, 6u);
    EXPECT_EQ(wav.samples(), (std::vector<std::int16_t>{1, 2, 3}));
}

TEST_F(WavWriterTest, AFailedWriteNamesTheOutputAndTheCause)
{
    // Writes to /dev/full fail with ENOSPC, so the constructor's header write throws before a
    // writer exists.
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    try
    {
        WavWriter writer(full, "'/dev/full'", 48000);
        ADD_FAILURE() << "the header was written to /dev/full";
    }
    catch (const WavWriteError& e)
    {
        EXPECT_STREQ(e.what(), "cannot write '/dev/full': No space left on device");
    }
    close(full);
}

// The RIFF size (36 + the data size) must fit in 32 bits: the block that
// would pass the limit is refused whole and the sizes stay those of what was
// written.
TEST_F(WavWriterTest, StopsBeforeTheSizesOverflow)
{
    // Together the three assertions make kMaxDataBytes the largest even value whose RIFF size
    // still fits in 32 bits.
    static_assert(WavWriter::kMaxDataBytes % 2 == 0, "whole samples");
    static_assert(std::uint64_t(WavWriter::kMaxDataBytes) + 36 <= 0xFFFFFFFFu, "a RIFF size that fits");
    static_assert(std::uint64_t(WavWriter::kMaxDataBytes) + 2 + 36 > 0xFFFFFFFFu, "no sample more fits");

    const int sink = open("/dev/null", O_WRONLY);
    ASSERT_GE(sink, 0);
    WavWriter writer(sink, "'/dev/null'", 48000);
    // 4 Mi zero samples reused by every call; /dev/null takes them all, so only the size
    // accounting is under test.
    const std::vector<std::int16_t> block(1 << 22);
    const std::size_t maxSamples = WavWriter::kMaxDataBytes / 2;
    // Fills to one sample short of the limit in blocks of at most 1 << 22 samples, the last block
    // shorter.
    for (std::size_t written = 0; written + 1 < maxSamples;)
    {
        const std::size_t count = std::min(block.size(), maxSamples - 1 - written);
        writer.write(block.data(), count);
        written += count;
    }
    EXPECT_EQ(writer.dataBytes(), WavWriter::kMaxDataBytes - 2);

    // Two samples would pass the limit by one sample, so the whole block is refused and the count
    // stays; a single sample still fits exactly.
    EXPECT_THROW(writer.write(block.data(), 2), WavWriteError);
    EXPECT_EQ(writer.dataBytes(), WavWriter::kMaxDataBytes - 2);
    writer.write(block.data(), 1);
    EXPECT_EQ(writer.dataBytes(), WavWriter::kMaxDataBytes);
    try
    {
        writer.write(block.data(), 1);
        ADD_FAILURE() << "a sample past the limit was taken";
    }
    catch (const WavWriteError& e)
    {
        EXPECT_STREQ(e.what(), "cannot write '/dev/null': the speech is longer than a WAV file can hold (4 GiB)");
    }
    EXPECT_EQ(writer.dataBytes(), WavWriter::kMaxDataBytes);
    close(sink);
}

}
