#pragma once

#include <string>
#include <string_view>

namespace sapi { namespace platform {

// Wide strings are the speech API's texts: UTF-16 where wchar_t has 16 bits
// (Windows, whose hosts hand the voice UTF-16 with surrogate pairs), one code
// point per wchar_t where it has 32 (the Linux stand-in). Narrow texts (file
// contents, paths, messages) are UTF-8.
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
static_assert(sizeof(wchar_t) == 2 || sizeof(wchar_t) == 4, "wide strings hold UTF-16 or code points");

// Malformed UTF-8 becomes U+FFFD, by the engine's decoding rule.
std::wstring Utf8ToWide(std::string_view text);

// Unpaired surrogates and values above U+10FFFF become U+FFFD.
std::string WideToUtf8(std::wstring_view text);

} }
