#pragma once

#include <cstddef>
#include <string_view>

namespace tts { namespace engine { namespace labToSpeech {

// How hts_engine (1.10) reads the texts of a voice file, for checks that
// must see a voice exactly as the synthesiser will.

// The synthesiser reads every line, name and number of a voice into a buffer
// of 1024 bytes with its closing NUL, without looking at the length.
constexpr std::size_t kHtsLongestText = 1023;

// The number atoi reads at the start of `text`: blanks, a sign, digits; 0
// when no digit follows. False when it does not fit an int, where the
// synthesiser's result is undefined.
bool htsNumber(std::string_view text, int& number);

// The next item of `text` from `index` to the next `separator` or the end,
// separators in front of it skipped; `index` moves past the separator that
// ends it. Empty when nothing is left.
std::string_view htsItem(std::string_view text, std::size_t& index, char separator);

} } }
