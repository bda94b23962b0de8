#pragma once

#include <core/data/data/word_form_enums.h>
#include <core/data/token/word_token.h>
#include <core/data/token_ptr.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class String;

namespace number_tools {

// The words of a number, highest class first.
using NumeralWords = std::vector<TokenPtr<WordToken>>;

// Fills `out` (cleared first) with the Russian cardinal number words of a
// string of digits, each word with its one reading: a numeral in the
// nominative, with the gender that "один" and "два" take before their class
// word, and class words agreeing in case and number with their digits.
// Numbers too long to be read by classes, and numbers written with a leading
// zero, are read digit by digit. Category 0 counts as cardinal; any other
// category gives no words. True when there are words.
bool numberToNumeral(AllocatorBase& allocator, const String& digits, NumeralCategory category, NumeralWords& out);

}

} }
