#pragma once

#include <string>
#include <string_view>

namespace sapi { namespace platform {

// Wide strings hold one code point per wchar_t on this platform. Narrow
// texts (file contents, paths, messages) are UTF-8.
static_assert(sizeof(wchar_t) == 4, "wide strings hold code points");

// Malformed UTF-8 becomes U+FFFD, by the engine's decoding rule.
std::wstring Utf8ToWide(std::string_view text);

// Surrogates and values above U+10FFFF become U+FFFD.
std::string WideToUtf8(std::wstring_view text);

} }
