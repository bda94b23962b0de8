/*
 * Checks encodeAudioBlock: the header lines, the NUL after "705-AUDIO", the sample bytes with line
 * feeds and the escape byte escaped, and the closing line.
 */
#include <sd-veltra/audio_block.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace veltra;

namespace {

TEST(AudioBlock, HeaderNulEscapedDataAndEnd)
{
    // Samples whose bytes are a line feed, the escape byte and ordinary ones.
    const std::vector<std::int16_t> samples = {0x0A7D, 0x0102, -1, 0x7D0A};
    const std::string block = encodeAudioBlock(samples.data(), samples.size(), 48000);
    const std::string header = "705-bits=16\n705-num_channels=1\n705-sample_rate=48000\n705-num_samples=4\n"
                               "705-big_endian=0\n705-AUDIO";
    ASSERT_EQ(block.compare(0, header.size(), header), 0);
    EXPECT_EQ(block[header.size()], '\0');
    // The data lies between the NUL and the last 11 bytes, which are the closing line with its
    // leading line feed.
    const std::string data = block.substr(header.size() + 1, block.size() - header.size() - 1 - 11);
    EXPECT_EQ(block.substr(block.size() - 11), "\n705 AUDIO\n");
    // Each escaped byte becomes 0x7D followed by the byte XOR 0x20, so 0x7D gives 7D 5D and 0x0A
    // gives 7D 2A; 0x0102 and -1 pass through unchanged.
    const std::string expected = {'\x7D', '\x5D', '\x7D', '\x2A', '\x02', '\x01', '\xFF', '\xFF',
                                  '\x7D', '\x2A', '\x7D', '\x5D'};
    EXPECT_EQ(data, expected);
    EXPECT_EQ(data.find('\n'), std::string::npos);
}

TEST(AudioBlock, AnEmptyBlockHasOnlyItsLines)
{
    const std::string block = encodeAudioBlock(nullptr, 0, 48000);
    EXPECT_NE(block.find("705-num_samples=0\n"), std::string::npos);
    // With no samples, the closing line follows the NUL directly.
    EXPECT_EQ(block.substr(block.size() - 12), std::string("\0\n705 AUDIO\n", 12));
}

}
