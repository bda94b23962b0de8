/*
 * Implements WavWriter over a raw descriptor. The constructor records the current offset as the
 * header's place, decides once whether the sizes can be rewritten there, and writes a 44-byte
 * header with placeholder sizes. write converts samples to little-endian bytes through a stack
 * buffer and counts the data bytes, and finish patches both sizes with pwrite at the recorded
 * offset. Every failure goes through fail, which puts the output's name in the message.
 */
#include <speech-host/wav_writer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace veltra {

namespace {

const std::uint16_t kPcmFormat = 1;
const std::uint16_t kChannels = 1;
const std::uint16_t kBytesPerSample = 2;
const std::uint32_t kFormatChunkSize = 16;
// Where the two sizes sit in the header.
const off_t kRiffSizeOffset = 4;
const off_t kDataSizeOffset = 40;
// Samples are converted to bytes through a buffer of this many samples.
const std::size_t kBufferSamples = 32768;

// Puts `value` at `out` in little-endian order, in `bytes` bytes; returns the end.
unsigned char* put(unsigned char* out, std::uint32_t value, std::size_t bytes)
{
    // Takes the low bytes of value, least significant first; 0x1234 in two bytes gives 0x34 and
    // then 0x12.
    for (std::size_t i = 0; i < bytes; ++i)
        *out++ = static_cast<unsigned char>(value >> (8 * i));
    return out;
}

unsigned char* put(unsigned char* out, const char (&tag)[5])
{
    // Copies the four characters and leaves out the literal's terminating null.
    return std::copy(tag, tag + 4, out);
}

// Output at whose header finish() can write: one that can seek, and whose
// writes do not all go to its end.
bool rewritable(int descriptor, off_t offset)
{
    const int flags = fcntl(descriptor, F_GETFL);
    // offset is -1 when the descriptor cannot seek; flags that cannot be read also count as not
    // rewritable.
    return offset != -1 && flags != -1 && !(flags & O_APPEND);
}

}

WavWriter::WavWriter(int descriptor, std::string outputName, unsigned sampleFreq)
    : m_descriptor(descriptor)
    , m_outputName(std::move(outputName))
    , m_headerOffset(lseek(descriptor, 0, SEEK_CUR))
    , m_rewritesSizes(rewritable(descriptor, m_headerOffset))
{
    unsigned char header[kHeaderSize];
    unsigned char* out = header;
    out = put(out, "RIFF");
    out = put(out, kUnknownSize, 4);
    out = put(out, "WAVE");
    out = put(out, "fmt ");
    out = put(out, kFormatChunkSize, 4);
    out = put(out, kPcmFormat, 2);
    out = put(out, kChannels, 2);
    out = put(out, sampleFreq, 4);
    // The byte rate; for 48000 Hz, 48000 * 1 * 2 = 96000.
    out = put(out, sampleFreq * kChannels * kBytesPerSample, 4);
    out = put(out, kChannels * kBytesPerSample, 2);
    out = put(out, 8 * kBytesPerSample, 2);
    out = put(out, "data");
    put(out, kUnknownSize, 4);
    writeAll(header, sizeof(header));
}

void WavWriter::write(const std::int16_t* samples, std::size_t count)
{
    // Dividing the room that is left avoids overflowing count * 2, and the check comes before any
    // byte, so nothing of a refused block is written.
    if (count > (kMaxDataBytes - m_dataBytes) / kBytesPerSample)
        fail("the speech is longer than a WAV file can hold (4 GiB)");
    unsigned char buffer[kBufferSamples * kBytesPerSample];
    for (std::size_t begin = 0; begin < count; begin += kBufferSamples)
    {
        const std::size_t end = std::min(count, begin + kBufferSamples);
        unsigned char* out = buffer;
        for (std::size_t i = begin; i < end; ++i)
            out = put(out, static_cast<std::uint16_t>(samples[i]), kBytesPerSample);
        writeAll(buffer, static_cast<std::size_t>(out - buffer));
        // Counted only after the buffer has gone out whole, so bytes of a buffer whose write
        // throws are not counted.
        m_dataBytes += static_cast<std::uint32_t>(out - buffer);
    }
}

void WavWriter::finish()
{
    if (!m_rewritesSizes)
        return;
    // The RIFF size is the stream less its first 8 bytes: 44 - 8 + data, for example 36 + 6 = 42
    // for three samples.
    writeSizeAt(m_headerOffset + kRiffSizeOffset, kHeaderSize - 8 + m_dataBytes);
    writeSizeAt(m_headerOffset + kDataSizeOffset, m_dataBytes);
}

void WavWriter::writeAll(const unsigned char* bytes, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(m_descriptor, bytes, size);
        // A write interrupted by a signal is retried, and a short write continues with the rest of
        // the bytes.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? std::strerror(errno) : "nothing was written");
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WavWriter::writeSizeAt(off_t offset, std::uint32_t size)
{
    unsigned char bytes[4];
    put(bytes, size, sizeof(bytes));
    ssize_t written;
    do
        written = pwrite(m_descriptor, bytes, sizeof(bytes), offset);
    while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(sizeof(bytes)))
        fail(written < 0 ? std::strerror(errno) : "the header could not be completed");
}

void WavWriter::fail(const std::string& reason) const
{
    throw WavWriteError("cannot write " + m_outputName + ": " + reason);
}

}
