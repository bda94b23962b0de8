#pragma once

#include <base/string/string.h>

#include <cstdint>
#include <vector>

namespace tts { namespace engine { namespace base64 {

// Appends the standard (RFC 4648) encoding of `bytes`, padded with "=".
void encode(const std::vector<std::uint8_t>& bytes, String& text);

// Clears `bytes` and decodes `text` up to its first "="; any character
// outside the alphabet (whitespace and line breaks included) fails an
// assertion. A final partial group of n characters gives n - 1 bytes.
void decode(const String& text, std::vector<std::uint8_t>& bytes);

} } }
