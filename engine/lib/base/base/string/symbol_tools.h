#pragma once

#include <base/string/string.h>
#include <base/tts_lang.h>

namespace tts { namespace engine { namespace symbol {

// Case mapping for the Latin, Russian and Belarusian alphabets; other code
// points are returned unchanged. toUpper is the exact inverse of toLower.
CodePoint toLower(CodePoint c);
CodePoint toUpper(CodePoint c);

// a-z, а-я and ё only: the Belarusian і and ў are neither lower nor upper here.
bool isLower(CodePoint c);
// A Russian or English letter that is not lower case.
bool isUpper(CodePoint c);
// A letter of Belarusian, Russian or English.
bool isLetter(CodePoint c);
bool isWhitespace(CodePoint c);
bool isStop(CodePoint c);
bool isDigit(CodePoint c);
bool isSpecialSign(CodePoint c);

// Letters of one language, both cases.
bool isLangLetter(TtsLang lang, CodePoint c);

// Phonological classes; the code point is lowered first.
bool isVowel(TtsLang lang, CodePoint c);
bool isConsonant(TtsLang lang, CodePoint c);
bool isOddConsonant(TtsLang lang, CodePoint c);
bool isPairedConsonant(TtsLang lang, CodePoint c);
bool isVoiced(TtsLang lang, CodePoint c);
bool isUnvoiced(TtsLang lang, CodePoint c);

} } }
