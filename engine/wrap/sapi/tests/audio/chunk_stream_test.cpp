// A chunk streamed a block at a time gives the audio and the marks the
// whole chunk's trim, resample and scale give, whatever the blocks.
#include <sapi/audio/chunk_stream.h>

#include <sapi/audio/chunk.h>
#include <sapi/audio/trim_settings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

using namespace sapi;
using namespace sapi::audio;

namespace {

constexpr unsigned kOutputFrequency = 48000;

// Audio with its marks at samples counted from the start of the whole.
struct Output
{
    std::vector<short> samples;
    std::vector<std::size_t> marks;

    bool operator==(const Output& other) const { return samples == other.samples && marks == other.marks; }
};

// The whole chunk trimmed, resampled and scaled at once, its marks moved
// with its samples.
Output Whole(const std::vector<short>& input, const TrimSettings& trim, float volume, const ChunkMarks& marks)
{
    Chunk<short> chunk(input.size());
    chunk.assign(input);
    const std::size_t trimmedFromStart = chunk.empty() ? 0 : chunk.trim(trim);
    const std::size_t trimmedLength = chunk.sampleCount();
    chunk.resample(trim.frequency, kOutputFrequency);
    chunk.scale(volume);
    Output output{chunk.samples(), {}};
    for (const ChunkMark& mark : marks)
    {
        const std::size_t inTrimmed = std::min(mark.sample - std::min(mark.sample, trimmedFromStart), trimmedLength);
        output.marks.push_back(std::min(
            Chunk<short>::resampledPosition(inTrimmed, trim.frequency, kOutputFrequency), chunk.sampleCount()));
    }
    return output;
}

// The same chunk streamed in blocks of `blockSize`; each piece's marks lie
// within it.
Output Streamed(const std::vector<short>& input, const TrimSettings& trim, float volume, const ChunkMarks& marks,
                std::size_t blockSize)
{
    ChunkStream stream(trim, kOutputFrequency, volume);
    stream.addMarks(marks);
    Output output;
    const auto take = [&output](const StreamPiece& piece) {
        for (const ChunkMark& mark : piece.marks)
        {
            EXPECT_LE(mark.sample, piece.audio.sampleCount());
            output.marks.push_back(output.samples.size() + mark.sample);
        }
        const std::vector<short> samples = piece.audio.samples();
        output.samples.insert(output.samples.end(), samples.begin(), samples.end());
    };
    for (std::size_t begin = 0; begin < input.size(); begin += blockSize)
    {
        StreamPiece piece;
        stream.push(input.data() + begin, std::min(blockSize, input.size() - begin), piece);
        take(piece);
    }
    StreamPiece last;
    stream.finish(last);
    take(last);
    return output;
}

// Random speech-like sample sequences: quiet and loud stretches, for the
// default level of 300.
class SampleSource
{
public:
    explicit SampleSource(unsigned seed) : m_random(seed) {}

    std::vector<short> Next(std::size_t length)
    {
        std::vector<short> samples;
        while (samples.size() < length)
        {
            const bool loud = Between(0, 2) == 0;
            const int amplitude = loud ? 32767 : 300;
            for (int n = Between(1, 400); n > 0 && samples.size() < length; --n)
                samples.push_back(static_cast<short>(Between(-amplitude, amplitude)));
        }
        return samples;
    }

    // Up to four marks, in order, some past the end.
    ChunkMarks Marks(std::size_t length)
    {
        ChunkMarks marks;
        for (int n = Between(0, 4); n > 0; --n)
            marks.push_back(ChunkMark{L"m", static_cast<std::size_t>(Between(0, static_cast<int>(length) + 10))});
        std::sort(marks.begin(), marks.end(), [](const ChunkMark& a, const ChunkMark& b) { return a.sample < b.sample; });
        return marks;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
};

TrimSettings Settings(const char* option, unsigned frequency, float speed)
{
    TrimSettings trim;
    trim.Parse(option);
    trim.frequency = frequency;
    trim.speedFactor = speed;
    return trim;
}

}

TEST(ChunkStream, GivesTheWholeChunksAudioAndMarksWhateverTheBlocks)
{
    const struct
    {
        const char* name;
        const char* option;
        unsigned frequency;
        float speed;
        float volume;
    } cases[] = {
        {"level trim", "", 48000, 1.0f, 1.0f},
        {"fixed trims and level", "2;1", 48000, 1.0f, 1.0f},
        {"fixed trims, level 0", "2;1;100;100;0", 48000, 1.0f, 0.7f},
        {"no trimming", "0;0;100;100;0", 48000, 1.0f, 1.0f},
        {"resampled, half volume", "", 44100, 1.0f, 0.5f},
        {"resampled fixed trims, loud", "3;2;50;200", 44100, 2.0f, 2.0f},
        {"fixed trims often longer than the chunk", "30;30", 48000, 1.0f, 1.0f},
        {"resampled long fixed trims", "10;25", 44100, 1.0f, 1.0f},
        {"resampled, no trimming", "0;0;100;100;0", 44100, 1.0f, 1.0f},
    };
    const std::size_t lengths[] = {0, 1, 2, 5, 47, 97, 300, 1000, 1500, 2500};
    for (const auto& c : cases)
    {
        const TrimSettings trim = Settings(c.option, c.frequency, c.speed);
        SampleSource source(12345);
        for (const std::size_t length : lengths)
            for (int variant = 0; variant < 3; ++variant)
            {
                const std::vector<short> input = source.Next(length);
                const ChunkMarks marks = source.Marks(length);
                const Output whole = Whole(input, trim, c.volume, marks);
                for (const std::size_t blockSize : {1, 7, 240})
                    EXPECT_TRUE(Streamed(input, trim, c.volume, marks, blockSize) == whole)
                        << c.name << ", length " << length << ", variant " << variant << ", blocks of " << blockSize;
            }
    }
}

// A sample goes out as soon as no trim can cut it: of loud audio only the
// fixed trims are held back, the left one while the chunk may end within it.
TEST(ChunkStream, HoldsBackOnlyWhatTrimmingMayStillCut)
{
    const struct
    {
        const char* option;
        std::size_t left;
        std::size_t right;
    } cases[] = {{"", 0, 0}, {"1;0", 48, 0}, {"0;2", 0, 96}, {"1;2", 48, 96}};
    const std::vector<short> loud(500, 1000);
    for (const auto& c : cases)
    {
        ChunkStream stream(Settings(c.option, 48000, 1.0f), kOutputFrequency, 1.0f);
        std::size_t given = 0;
        for (std::size_t received = 1; received <= loud.size(); ++received)
        {
            StreamPiece piece;
            stream.push(&loud[received - 1], 1, piece);
            given += piece.audio.sampleCount();
            const std::size_t expected = received > c.left ? std::max(received - c.left, c.right) - c.right : 0;
            ASSERT_EQ(given, expected) << c.option << " after " << received;
        }
    }

    // Quiet samples wait for a louder one, which takes the ones between.
    ChunkStream stream(Settings("", 48000, 1.0f), kOutputFrequency, 1.0f);
    const std::vector<short> quietThenLoud = {0, 5, 1000, 7, -3};
    std::vector<std::size_t> given;
    for (const short sample : quietThenLoud)
    {
        StreamPiece piece;
        stream.push(&sample, 1, piece);
        given.push_back(piece.audio.sampleCount());
    }
    EXPECT_EQ(given, (std::vector<std::size_t>{0, 0, 1, 0, 0}));
}

// Marks in a chunk with nothing to hear come at its start, in one piece
// without samples; a chunk without marks or samples gives nothing.
TEST(ChunkStream, MarksOfAnEmptyChunkComeInAPieceWithoutSamples)
{
    ChunkStream stream(Settings("", 44100, 1.0f), kOutputFrequency, 1.0f);
    stream.addMarks({ChunkMark{L"a", 0}, ChunkMark{L"b", 300}});
    StreamPiece piece;
    stream.finish(piece);
    EXPECT_TRUE(piece.audio.empty());
    ASSERT_EQ(piece.marks.size(), 2u);
    EXPECT_EQ(piece.marks[0].name, L"a");
    EXPECT_EQ(piece.marks[1].sample, 0u);

    ChunkStream nothing(Settings("", 44100, 1.0f), kOutputFrequency, 1.0f);
    StreamPiece none;
    nothing.finish(none);
    EXPECT_TRUE(none.empty());
}
