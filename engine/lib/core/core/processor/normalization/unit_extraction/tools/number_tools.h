#pragma once

#include <core/data/data/word_form_enums.h>
#include <core/data/token/word_token.h>
#include <core/data/token_ptr.h>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class String;

namespace number_tools {

// The case and number a word takes after a count: a class word after its
// group, a counted noun after its number.
struct Agreement
{
    Case wordCase;
    Number number;
};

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

// The agreement of a counted noun with a number whose last word (in its
// initial form) is `lastWord`: the nominative singular after один, the
// genitive singular after два, три, четыре, the genitive plural after
// every other word (a class word, a teen, пять, ...).
Agreement countAgreement(const String& lastWord);

// The class word of the thousands (тысяча), in its initial form.
bool isThousandsWord(const String& word);

// How a word agreeing with a count as `agreement` says (the nominative
// singular after one, else a genitive) reads when the whole numeral stands in
// `governed` case: in the nominative (or without a case) as it is; in the
// accusative the singular becomes accusative and the genitives stay
// (две тысячи, пять тысяч); in the other cases it takes that case, in the
// singular after one and the plural otherwise (двум тысячам).
Agreement governedAgreement(const Agreement& agreement, Case governed);

}

} }
