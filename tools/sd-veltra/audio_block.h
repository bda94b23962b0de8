#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltra {

// One block of server audio as the output-module protocol sends it: the
// 705 lines describing 16-bit little-endian mono samples, "705-AUDIO", a NUL
// byte, the sample bytes with every line feed and 0x7D byte escaped as 0x7D
// followed by the byte XOR 0x20, a line feed and "705 AUDIO".
std::string encodeAudioBlock(const std::int16_t* samples, std::size_t count, unsigned sampleRate);

}
