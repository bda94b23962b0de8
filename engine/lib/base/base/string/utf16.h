#pragma once

#include <base/string/string.h>

#include <string>

namespace tts { namespace engine {

// UTF-8 to UTF-16 with surrogate pairs above U+FFFF. Malformed input raises
// the UTF-8 library's errors ("Invalid UTF-8", "Not enough space").
std::u16string toUtf16(const String& text);

// The same, but malformed sequences become U+FFFD instead of raising: for
// diagnostics paths that must never fail.
std::u16string toUtf16Lenient(const String& text);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string fromUtf16Lenient(const std::u16string& text);

} }
