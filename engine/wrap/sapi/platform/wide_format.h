#pragma once

#include <deque>
#include <string>
#include <type_traits>

namespace sapi { namespace platform {

namespace detail {

// `format` with every string conversion written for the wide printf of the
// speech API's home platform (%s a wide text, %S a narrow one, with or
// without the h, l or w size) turned into this platform's %ls.
std::wstring ToPlatformFormat(const wchar_t* format);

// The C library's wide printf; "" when the text cannot be formatted.
std::wstring FormatPlatform(const wchar_t* format, ...);

// Every text argument is passed as a wide text: narrow ones (UTF-8) are
// converted into `converted`, which keeps them alive for the call.
const wchar_t* ToPlatformArgument(const char* text, std::deque<std::wstring>& converted);
const wchar_t* ToPlatformArgument(const std::string& text, std::deque<std::wstring>& converted);
const wchar_t* ToPlatformArgument(const wchar_t* text, std::deque<std::wstring>& converted);
const wchar_t* ToPlatformArgument(const std::wstring& text, std::deque<std::wstring>& converted);

template <typename T>
constexpr bool kIsTextPointer = std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>
                             || std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, wchar_t>;

// Numbers and other pointers (%p) go through unchanged.
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>
                                                  || (std::is_pointer_v<T> && !kIsTextPointer<T>)>>
T ToPlatformArgument(T value, std::deque<std::wstring>&)
{
    return value;
}

}

// Formats a wide printf-style text whose string conversions follow the
// speech API's home platform: %s takes a wide text, %S a narrow (UTF-8)
// one. Either kind of text argument is accepted for either conversion, and
// a null text prints "(null)".
template <typename... Args>
std::wstring FormatWide(const wchar_t* format, const Args&... args)
{
    std::deque<std::wstring> converted;
    const std::wstring platformFormat = detail::ToPlatformFormat(format);
    return detail::FormatPlatform(platformFormat.c_str(), detail::ToPlatformArgument(args, converted)...);
}

} }
