/*
 * Finds the length of a WAV file. It reads the whole file into memory and walks its RIFF chunks,
 * taking the bytes per second from the format chunk and the byte count from the data chunk that
 * follows it.
 */
#include "wav_duration.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace veltra { namespace bench {

namespace {

// Reads the bytes little-endian, from the highest offset down. For example, 44 AC 00 00 gives
// 0xAC44, which is 44100. The caller has to make sure that offset + 4 is within the text.
std::uint32_t wordAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    for (std::size_t i = 4; i > 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[offset + i - 1]);
    return word;
}

}

double wavDuration(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + " is no WAV file.");
    std::uint32_t bytesPerSecond = 0;
    // Chunks: a four-letter name, a 32-bit size, the data (padded to even).
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();)
    {
        const std::string name = bytes.substr(chunk, 4);
        const std::size_t size = wordAt(bytes, chunk + 4);
        if (name == "fmt " && chunk + 20 <= bytes.size())
            bytesPerSecond = wordAt(bytes, chunk + 16);
        // A data chunk that comes before any format chunk is stepped over like any other chunk.
        if (name == "data" && bytesPerSecond > 0)
        {
            const std::size_t rest = bytes.size() - chunk - 8;
            // When the size is 0 or runs past the file, what remains is used instead. For example,
            // 88200 remaining bytes at 176400 bytes per second gives 0.5 s.
            return static_cast<double>(size == 0 || size > rest ? rest : size) / bytesPerSecond;
        }
        // size % 2 skips the pad byte, so a chunk of size 5 moves the walk on by 14.
        chunk += 8 + size + size % 2;
    }
    throw std::runtime_error(path + " has no format and data chunks.");
}

} }
