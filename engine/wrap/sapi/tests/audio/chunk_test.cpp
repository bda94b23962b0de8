/*
 * Tests Chunk<short>: its little-endian byte storage, trimming by TrimSettings, resampling by
 * linear interpolation on whole-microsecond periods, and volume scaling. The helpers build and
 * read chunks one sample at a time, and the Loud values encode their index, so an expected range
 * names exactly the samples that survive.
 */
#include <sapi/audio/chunk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

using namespace sapi::audio;

namespace {

Chunk<short> MakeChunk(const std::vector<short>& samples)
{
    Chunk<short> chunk(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        chunk.setSample(i, samples[i]);
    return chunk;
}

std::vector<short> Samples(const Chunk<short>& chunk)
{
    std::vector<short> samples;
    for (std::size_t i = 0; i < chunk.sampleCount(); ++i)
        samples.push_back(chunk.sample(i));
    return samples;
}

// Loud samples 1000 + i % 1000 for i in [begin, end), each telling its index.
std::vector<short> Loud(std::size_t begin, std::size_t end)
{
    std::vector<short> samples;
    for (std::size_t i = begin; i < end; ++i)
        samples.push_back(static_cast<short>(1000 + i % 1000));
    return samples;
}

// `Loud(0, count)` with the samples at `quiet` silenced.
std::vector<short> LoudWithQuiet(std::size_t count, std::vector<std::size_t> quiet)
{
    std::vector<short> samples = Loud(0, count);
    for (std::size_t i : quiet)
        samples[i] = 0;
    return samples;
}

}

TEST(Chunk, SamplesAreLittleEndianBytes)
{
    Chunk<short> chunk(2);
    EXPECT_EQ(chunk.bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    chunk.setSample(0, -2);
    chunk.setSample(1, 0x1234);
    // -2 is 0xFFFE stored low byte first, giving FE FF; 0x1234 gives 34 12.
    EXPECT_EQ(chunk.bytes(), (std::vector<std::uint8_t>{0xFE, 0xFF, 0x34, 0x12}));
    // Appending to bytes() grows the chunk: two more bytes make a third sample, 0x8000, read as
    // -32768.
    chunk.bytes().push_back(0x00);
    chunk.bytes().push_back(0x80);
    EXPECT_EQ(chunk.sampleCount(), 3u);
    EXPECT_EQ(chunk.sample(2), -32768);
    EXPECT_TRUE(Chunk<short>().empty());
}

TEST(Chunk, Trim)
{
    // Level trimming cuts leading and trailing samples whose magnitude is at most the level (300
    // by default) and keeps quiet ones in the middle. In "fixed trims, then level trim" at 48000
    // Hz, 100 ms cuts 4800 samples and 200 ms cuts 9600, leaving indices 4800 to 10399; the level
    // trim then cuts the quiet 4800, 4801 and 10399.
    const struct
    {
        const char* name;
        const char* option;
        float speed;
        std::vector<short> input;
        std::vector<short> expected;
    } cases[] = {
        {"defaults: level trim only", "", 1.0f, {0, 100, -300, 301, -400, 300, 0, -301, 5, 0}, {301, -400, 300, 0, -301}},
        {"only the first sample is loud", "", 1.0f, {-400, 0, 0}, {-400}},
        {"no loud sample", "", 1.0f, {1, -2, 300}, {1, -2, 300}},
        {"trimming off", "0;0;100;100;0", 1.0f, {0, 0, 5, 0}, {0, 0, 5, 0}},
        {"level 0 alone is no trimming", "0;0;100;100;0x0", 2.0f, {0, -1, 0, 1, 0}, {0, -1, 0, 1, 0}},
        {"level 0 with a fixed trim cuts zeros", "1;0;100;100;0", 1.0f, {0, -1, 0, 1, 0}, {-1, 0, 1}},
        {"empty chunk", "100;200", 1.0f, {}, {}},
        {"fixed trims, then level trim", "100;200", 1.0f, LoudWithQuiet(20000, {4800, 4801, 10399}), Loud(4802, 10399)},
        {"slow scale below speed 1", "100;0;50", 0.75f, Loud(0, 10000), Loud(2400, 10000)},
        {"fast scale above speed 1 on both ends", "100;100;100;200", 2.0f, Loud(0, 30000), Loud(9600, 20400)},
        {"fixed trims longer than the chunk are skipped", "100;200", 1.0f, {0, 500, 0}, {500}},
        {"a fixed trim as long as the chunk is skipped", "100", 1.0f, Loud(0, 4800), Loud(0, 4800)},
        {"a right trim as long as what the left one leaves is skipped", "1;1", 1.0f, Loud(0, 96), Loud(48, 96)},
        {"a right trim one shorter than what is left is cut", "1;1", 1.0f, Loud(0, 97), Loud(48, 49)},
    };
    for (const auto& c : cases)
    {
        TrimSettings settings;
        settings.Parse(c.option);
        settings.speedFactor = c.speed;
        settings.frequency = 48000;
        Chunk<short> chunk = MakeChunk(c.input);
        // With "1;1", 1 ms is 48 samples a side: 96 samples leave 48 after the left trim, as many
        // as the right trim, so it is skipped; 97 leave 49 and the right trim cuts them to one.
        chunk.trim(settings);
        EXPECT_EQ(Samples(chunk), c.expected) << c.name;
    }
}

TEST(Chunk, ResampleByWholeMicrosecondPeriods)
{
    std::vector<short> rising;
    std::vector<short> falling;
    for (short i = 0; i < 10; ++i)
    {
        rising.push_back(static_cast<short>(100 * i));
        falling.push_back(static_cast<short>(-100 * i));
    }
    Chunk<short> chunk = MakeChunk(rising);
    // The periods are 22 µs in and 20 µs out, so output 1 lies 20/22 of the way from 0 to 100 and
    // truncates toward zero to 90 (-90 when falling); outputs at 200 and 220 µs lie at or past the
    // last input and repeat it.
    chunk.resample(44100, 48000);
    EXPECT_EQ(Samples(chunk), (std::vector<short>{0, 90, 181, 272, 363, 454, 545, 636, 727, 818, 900, 900}));
    chunk = MakeChunk(falling);
    chunk.resample(44100, 48000);
    EXPECT_EQ(Samples(chunk), (std::vector<short>{0, -90, -181, -272, -363, -454, -545, -636, -727, -818, -900, -900}));

    std::vector<short> longer = rising;
    longer.push_back(1000);
    longer.push_back(1100);
    chunk = MakeChunk(longer);
    // Reversed, outputs step 22 µs over 20 µs inputs: output 1 is 100 + 100 * 2/20 = 110, and 12
    // inputs give 11 outputs.
    chunk.resample(48000, 44100);
    EXPECT_EQ(Samples(chunk), (std::vector<short>{0, 110, 220, 330, 440, 550, 660, 770, 880, 990, 1100}));
}

TEST(Chunk, ResampleLeavesChunkAloneWithoutAConversion)
{
    const struct
    {
        unsigned from;
        unsigned to;
    } cases[] = {{48000, 48000}, {0, 48000}, {44100, 0}, {2000000, 48000}, {44100, 2000000}};
    // Equal rates, a zero rate and 2 MHz (under one microsecond per sample) on either side all
    // leave the samples as they were.
    for (const auto& c : cases)
    {
        Chunk<short> chunk = MakeChunk({1, 2, 3});
        chunk.resample(c.from, c.to);
        EXPECT_EQ(Samples(chunk), (std::vector<short>{1, 2, 3})) << c.from << " -> " << c.to;
    }
    Chunk<short> empty;
    empty.resample(44100, 48000);
    EXPECT_TRUE(empty.empty());
}

// Over a chunk of seconds every output sample stays the interpolation of
// its two neighbours, however far from the chunk's start it lies.
TEST(Chunk, ResampleStaysExactOverLongChunks)
{
    std::vector<short> input;
    for (std::size_t i = 0; i < 44100 * 4; ++i)
        input.push_back(static_cast<short>(20000 * std::sin(static_cast<double>(i) * 0.3)));
    Chunk<short> chunk = MakeChunk(input);
    chunk.resample(44100, 48000);
    // The count is the input length times 22 over 20, plus one: 176400 inputs give 194041.
    ASSERT_EQ(chunk.sampleCount(), input.size() * 22 / 20 + 1);
    for (std::size_t i = 0; i < chunk.sampleCount(); ++i)
    {
        const std::size_t time = i * 20;
        const std::size_t k = time / 22;
        if (k + 1 >= input.size())
        {
            EXPECT_EQ(chunk.sample(i), input.back());
            continue;
        }
        const double exact = input[k] + (input[k + 1] - input[k]) * static_cast<double>(time - k * 22) / 22.0;
        ASSERT_LE(std::abs(chunk.sample(i) - exact), 1.0) << "sample " << i;
    }
}

TEST(Chunk, ScaleKeepsSamplesThatWouldOverflow)
{
    const struct
    {
        float volume;
        std::vector<short> input;
        std::vector<short> expected;
    } cases[] = {
        {0.5f, {-3, 3, 7, -32768, 32767, 0}, {-1, 1, 3, -16384, 16383, 0}},
        {1.0f, {-32768, 32767, 5}, {-32768, 32767, 5}},
        {2.0f, {100, -16384, 16384, -20000}, {200, -32768, 16384, -20000}},
        {0.0f, {5, -5}, {0, 0}},
    };
    for (const auto& c : cases)
    {
        Chunk<short> chunk = MakeChunk(c.input);
        // Products truncate toward zero (7 * 0.5 gives 3, -3 gives -1); a product outside 16 bits
        // leaves the sample unchanged, as 16384 and -20000 at volume 2 show, while -16384 becomes
        // exactly -32768.
        chunk.scale(c.volume);
        EXPECT_EQ(Samples(chunk), c.expected) << c.volume;
    }
}
