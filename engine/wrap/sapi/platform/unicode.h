#pragma once

#include <string>
#include <string_view>

namespace sapi { namespace platform {

// Unicode character classes, case and normalisation of wide texts (see
// wide_string.h for what a wchar_t holds). A value that is no code point by
// itself (a surrogate, a negative value or one above U+10FFFF) is in no class
// and has no case.

// A letter (general category L).
bool IsAlpha(wchar_t c);

// A blank of the Unicode White_Space property, no-break spaces included.
bool IsSpace(wchar_t c);

// A decimal digit of any script (general category Nd).
bool IsDigit(wchar_t c);

// The value 0..9 of a decimal digit; -1 for any other character.
int DigitValue(wchar_t c);

// The simple lower-case mapping of one character; Cyrillic capitals
// U+0400..U+042F become U+0450..U+044F and U+0430..U+044F.
wchar_t ToLower(wchar_t c);

// Normalisation form KC. A surrogate pair stays a pair where wide strings
// are UTF-16 and becomes its code point where they hold code points (a text
// taken from UTF-16 code units); an unpaired surrogate and every other value
// that is no code point become U+FFFD.
std::wstring ToNfkc(std::wstring_view text);

} }
