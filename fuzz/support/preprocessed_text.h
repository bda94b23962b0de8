#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltra { namespace fuzz {

// One fuzz input for a language file of the front-end: the first byte picks
// the language (bit 0: Belarusian) and the punctuation mode (bit 1: spoken);
// the rest, cut at its first form feed, is the file `fileName` of the
// language's folder ("conf.txt", "dictionary.txt") and a text that the
// preprocessing then makes ready for the engine.
int preprocessWithLanguageFile(const wchar_t* fileName, const std::uint8_t* data, std::size_t size);

} }
