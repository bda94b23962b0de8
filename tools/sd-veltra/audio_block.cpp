/*
 * Builds the text block that carries a run of 16-bit samples to the server: a header of 705
 * settings lines, then each sample as two bytes, low byte first, each passed through
 * appendEscaped, then the closing line.
 */
#include <sd-veltra/audio_block.h>

namespace veltra {

namespace {

constexpr char kEscape = 0x7D;
constexpr char kEscapeFlip = 0x20;

void appendEscaped(std::string& block, char byte)
{
    // A line feed or the escape byte becomes the escape byte plus the byte XOR 0x20, e.g. a line
    // feed (0x0A) becomes 0x7D 0x2A, so no raw line feed appears in the data.
    if (byte == '\n' || byte == kEscape)
    {
        block.push_back(kEscape);
        byte = static_cast<char>(byte ^ kEscapeFlip);
    }
    block.push_back(byte);
}

}

std::string encodeAudioBlock(const std::int16_t* samples, std::size_t count, unsigned sampleRate)
{
    std::string block = "705-bits=16\n705-num_channels=1\n705-sample_rate=" + std::to_string(sampleRate) +
                        "\n705-num_samples=" + std::to_string(count) + "\n705-big_endian=0\n705-AUDIO";
    // Without the NUL the server does not find the data.
    block.push_back('\0');
    block.reserve(block.size() + 2 * count + count / 64 + 16);
    for (std::size_t i = 0; i < count; ++i)
    {
        // The cast keeps the two's-complement bits, so -1 goes out as 0xFF 0xFF.
        const auto sample = static_cast<std::uint16_t>(samples[i]);
        appendEscaped(block, static_cast<char>(sample & 0xFF));
        appendEscaped(block, static_cast<char>(sample >> 8));
    }
    block += "\n705 AUDIO\n";
    return block;
}

}
