/*
 * Adapts wide printf formats written for the speech API's home platform to this C library.
 * ToPlatformFormat rewrites every string conversion to %ls, ToPlatformArgument turns each text
 * argument into a wide pointer, and FormatPlatform runs vswprintf into a growing buffer. Narrow
 * texts are converted into a deque that the caller owns, so their pointers stay valid for the
 * call.
 */
#include <sapi/platform/wide_format.h>

#include <sapi/platform/wide_string.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace sapi { namespace platform { namespace detail {

namespace {

// The characters that may follow % before the size and conversion letters; '*' and '.' are
// included so that widths and precisions pass through.
constexpr std::wstring_view kFlagsAndWidth = L"-+ #0123456789*.";
// Size letters, including the home platform's I; they are dropped only before s or S.
constexpr std::wstring_view kSizes = L"hlLqjztwI";
constexpr const wchar_t kNullText[] = L"(null)";
constexpr std::size_t kFirstBufferLength = 256;
// A format error also reads as "too small": the doubling stops here.
constexpr std::size_t kLongestText = std::size_t(1) << 22;

}

std::wstring ToPlatformFormat(const wchar_t* format)
{
    std::wstring result;
    const std::wstring_view text(format);
    std::size_t i = 0;
    while (i < text.size())
    {
        result.push_back(text[i]);
        // Every character is copied once, and only a % leads to more work.
        if (text[i++] != L'%')
            continue;
        // "%%" is copied whole so that its second % does not start a conversion.
        if (i < text.size() && text[i] == L'%')
        {
            result.push_back(text[i++]);
            continue;
        }
        while (i < text.size() && kFlagsAndWidth.find(text[i]) != std::wstring_view::npos)
            result.push_back(text[i++]);
        std::size_t sizeEnd = i;
        while (sizeEnd < text.size() && kSizes.find(text[sizeEnd]) != std::wstring_view::npos)
            ++sizeEnd;
        // For example, "%-10hs" becomes "%-10ls" and "%S" becomes "%ls". For other conversions
        // such as "%ld", i stays at the size letter and the outer loop copies the rest unchanged.
        if (sizeEnd < text.size() && (text[sizeEnd] == L's' || text[sizeEnd] == L'S'))
        {
            result += L"ls";
            i = sizeEnd + 1;
        }
    }
    return result;
}

std::wstring FormatPlatform(const wchar_t* format, ...)
{
    // The wide printf reports only that a buffer is too small, not how large
    // it must be: the buffer doubles until the text fits.
    std::vector<wchar_t> buffer(kFirstBufferLength);
    for (;;)
    {
        std::va_list arguments;
        va_start(arguments, format);
        const int length = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        // vswprintf returns a negative value when the text does not fit, so the buffer doubles
        // from 256 through 512 and onward up to 4,194,304 characters, after which "" is returned.
        if (length >= 0 && static_cast<std::size_t>(length) < buffer.size())
            return std::wstring(buffer.data(), static_cast<std::size_t>(length));
        if (buffer.size() >= kLongestText)
            return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

const wchar_t* ToPlatformArgument(const char* text, std::deque<std::wstring>& converted)
{
    if (!text)
        return kNullText;
    // A deque never moves its elements on push_back, so pointers handed out earlier stay valid.
    converted.push_back(Utf8ToWide(text));
    return converted.back().c_str();
}

const wchar_t* ToPlatformArgument(const std::string& text, std::deque<std::wstring>& converted)
{
    converted.push_back(Utf8ToWide(text));
    return converted.back().c_str();
}

const wchar_t* ToPlatformArgument(const wchar_t* text, std::deque<std::wstring>&)
{
    return text ? text : kNullText;
}

const wchar_t* ToPlatformArgument(const std::wstring& text, std::deque<std::wstring>&)
{
    return text.c_str();
}

} } }
