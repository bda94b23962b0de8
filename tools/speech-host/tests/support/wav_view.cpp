/*
 * Reads a WAV stream as a fixed 44-byte header followed by sample bytes, decoding each multi-byte
 * field little-endian with little(). readWav fills the view. The other methods only read it:
 * whether the header describes 16-bit mono PCM, the samples as signed values, and their largest
 * magnitude.
 */
#include "wav_view.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace veltra { namespace test {

namespace {

const std::size_t kHeaderSize = 44;

// Builds a value from size bytes at offset, lowest byte first: 0x34 0x12 gives 0x1234. The cast
// through unsigned char keeps a byte such as 0xFF from sign-extending into higher bits.
std::uint32_t little(const std::string& bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

}

bool WavView::isPcm16Mono() const
{
    // One channel of two-byte samples means two bytes per block and a byte rate of twice the
    // sample rate.
    return riff == "RIFF" && wave == "WAVE" && format == "fmt " && formatSize == 16 && encoding == 1 && channels == 1 &&
           byteRate == 2 * sampleFreq && blockAlign == 2 && bitsPerSample == 16 && data == "data";
}

std::vector<std::int16_t> WavView::samples() const
{
    std::vector<std::int16_t> result;
    // An odd trailing byte is skipped, since both bytes of a pair must be present.
    for (std::size_t i = 0; i + 1 < sampleBytes.size(); i += 2)
        result.push_back(static_cast<std::int16_t>(little(sampleBytes, i, 2)));
    return result;
}

int WavView::peak() const
{
    int largest = 0;
    for (const std::int16_t sample : samples())
        largest = std::max(largest, std::abs(int(sample)));
    return largest;
}

WavView readWav(const std::string& bytes)
{
    if (bytes.size() < kHeaderSize)
        throw std::invalid_argument("a WAV stream of " + std::to_string(bytes.size()) + " bytes has no header");
    WavView view;
    view.riff = bytes.substr(0, 4);
    view.riffSize = little(bytes, 4, 4);
    view.wave = bytes.substr(8, 4);
    view.format = bytes.substr(12, 4);
    view.formatSize = little(bytes, 16, 4);
    view.encoding = static_cast<std::uint16_t>(little(bytes, 20, 2));
    view.channels = static_cast<std::uint16_t>(little(bytes, 22, 2));
    view.sampleFreq = little(bytes, 24, 4);
    view.byteRate = little(bytes, 28, 4);
    view.blockAlign = static_cast<std::uint16_t>(little(bytes, 32, 2));
    view.bitsPerSample = static_cast<std::uint16_t>(little(bytes, 34, 2));
    view.data = bytes.substr(36, 4);
    view.dataSize = little(bytes, 40, 4);
    // Takes every byte after the header whatever dataSize says, so callers can compare the two.
    view.sampleBytes = bytes.substr(kHeaderSize);
    return view;
}

} }
