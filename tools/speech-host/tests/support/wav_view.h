#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltra { namespace test {

// A WAV stream of the form veltra-say writes, as the tests read it: the
// fields of its 44-byte header and the bytes after it.
struct WavView
{
    std::string riff;  // "RIFF"
    std::uint32_t riffSize = 0;
    std::string wave;  // "WAVE"
    std::string format;  // "fmt "
    std::uint32_t formatSize = 0;
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleFreq = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::string data;  // "data"
    std::uint32_t dataSize = 0;
    std::string sampleBytes;

    // The header is that of 16-bit mono PCM, whatever its sizes say.
    bool isPcm16Mono() const;
    std::vector<std::int16_t> samples() const;
    // The largest absolute sample value; 0 for silence.
    int peak() const;
};

// Reads a stream of at least 44 bytes; throws std::invalid_argument for a shorter one.
WavView readWav(const std::string& bytes);

} }
