/*
 * Computes CRC-32 one byte at a time from a 256-entry table. The table is built from the reflected
 * polynomial on the first call only.
 */
#include <base/file/crc32.h>

#include <array>

namespace tts { namespace engine {

namespace {

const std::uint32_t kReversedPolynomial = 0xEDB88320u;

std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i)
    {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ kReversedPolynomial : value >> 1;
        table[i] = value;
    }
    return table;
}

}

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = makeTable();
    // The register starts with all bits set and is inverted at the end, so an empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} }
