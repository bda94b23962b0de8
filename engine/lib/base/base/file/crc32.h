#pragma once

#include <cstddef>
#include <cstdint>

namespace tts { namespace engine {

// The CRC-32 of the bytes (the polynomial of zlib, PNG and Ethernet, as
// Python's zlib.crc32 computes it): the resource database builder stores it
// beside each blob, so that a damaged blob is found when it is read.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size);

} }
