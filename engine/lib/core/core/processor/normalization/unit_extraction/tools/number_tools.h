#pragma once

#include <base/tts_lang.h>
#include <core/data/data/word_form_enums.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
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

// Fills `out` (cleared first) with the cardinal number words of a string of
// digits, named by their Russian initial forms (the word forms data of each
// language says them), each word with its one reading: a numeral in the
// nominative, with the gender that "один" and "два" take before their class
// word, and class words agreeing in case and number with their digits.
// Numbers too long to be read by classes, and numbers written with a leading
// zero, are read digit by digit. Category 0 counts as cardinal; any other
// category gives no words. The class words agree as `lang` counts. True when
// there are words.
bool numberToNumeral(AllocatorBase& allocator, const String& digits, NumeralCategory category, NumeralWords& out,
                     TtsLang lang = TL_RU);

// The agreement of a counted noun with a number whose last word (in its
// initial form) is `lastWord`: the nominative singular after один, the
// genitive singular after два, три, четыре (in Belarusian the nominative
// plural: два працэнты, тры мільёны), the genitive plural after every other
// word (a class word, a teen, пять, ...).
Agreement countAgreement(const String& lastWord, TtsLang lang = TL_RU);

// Whether the agreement is the one after один (a singular count).
bool isAfterOne(const Agreement& agreement);

// The class word of the thousands (тысяча), in its initial form.
bool isThousandsWord(const String& word);

// Whether a number's words between `start` and `end` have thousands: a year
// rather than a count.
bool hasThousands(const TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end);

// Whether a number's last word (in its initial form) ends a round number:
// a tens or hundreds word or a class word (1990, 2000), not 1 to 19.
bool isRound(const String& lastWord);

// Whether a number word (in its initial form) is один.
bool isOne(const String& word);

// How a word agreeing with a count as `agreement` says (the nominative
// singular after one, else a genitive) reads when the whole numeral stands in
// `governed` case: in the nominative (or without a case) as it is; in the
// accusative the singular becomes accusative and the genitives stay
// (две тысячи, пять тысяч); in the other cases it takes that case, in the
// singular after one and the plural otherwise (двум тысячам).
Agreement governedAgreement(const Agreement& agreement, Case governed);

}

} }
