#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace veltra {

// Output that could not be written; the message names the output and why.
class WavWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes 16-bit mono PCM as a RIFF/WAVE stream to a file descriptor (not
// owned) as the samples come, so that speech never has to be held whole.
//
// The header goes out first with both sizes set to 0xFFFFFFFF, the value
// streaming readers take as "until the end of the stream"; finish() writes
// the real sizes over them when the output can be rewritten at the header's
// place (a file, not opened for appending). Elsewhere (a pipe, a terminal)
// the header keeps 0xFFFFFFFF. A block that would make the data larger than
// a WAV header can describe is refused whole, so the sizes never overflow.
class WavWriter
{
public:
    static constexpr std::uint32_t kHeaderSize = 44;
    static constexpr std::uint32_t kUnknownSize = 0xFFFFFFFF;
    // The RIFF size counts the file less its first 8 bytes and must fit in
    // 32 bits; the data is a whole number of samples.
    static constexpr std::uint32_t kMaxDataBytes = (kUnknownSize - (kHeaderSize - 8)) & ~std::uint32_t(1);

    // Writes the header. `outputName` is what error messages call the
    // output (a quoted path, or "standard output"). Throws WavWriteError.
    WavWriter(int descriptor, std::string outputName, unsigned sampleFreq);

    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Appends the samples, little-endian. Throws WavWriteError when the
    // output fails or the data would pass kMaxDataBytes; nothing of a
    // refused block is written.
    void write(const std::int16_t* samples, std::size_t count);

    // Writes the sizes into the header where the output allows it. Throws
    // WavWriteError.
    void finish();

    std::uint32_t dataBytes() const { return m_dataBytes; }
    // Whether finish() writes the real sizes.
    bool rewritesSizes() const { return m_rewritesSizes; }

private:
    void writeAll(const unsigned char* bytes, std::size_t size);
    void writeSizeAt(off_t offset, std::uint32_t size);
    [[noreturn]] void fail(const std::string& reason) const;

    int m_descriptor;
    std::string m_outputName;
    off_t m_headerOffset;
    bool m_rewritesSizes;
    std::uint32_t m_dataBytes = 0;
};

}
