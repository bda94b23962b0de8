#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltra { namespace fuzz {

// The bytes of a fuzz input as they are.
std::string bytesOf(const std::uint8_t* data, std::size_t size);

// The input as the text a host hands over: valid UTF-8 (every invalid
// sequence replaced by U+FFFD) up to its first NUL, where the engine's text
// entry stops reading.
std::string textOf(const std::string& bytes);

// The input cut at every form feed into the pieces that a target hands to
// separate readers (a file and a text, say); missing pieces are empty.
std::vector<std::string> piecesOf(const std::string& bytes, std::size_t count);

// Words to look up in a dictionary made from the input: a few common words
// of both languages and the first words of the input itself, as text.
std::vector<std::string> lookupWordsOf(const std::string& bytes);

} }
