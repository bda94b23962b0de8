#include <sapi/platform/wide_format.h>

#include <sapi/platform/wide_string.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <wchar.h>

namespace sapi { namespace platform { namespace detail {

namespace {

constexpr std::wstring_view kFlagsAndWidth = L"-+ #0123456789*.";
constexpr std::wstring_view kSizes = L"hlLqjztwI";
constexpr const wchar_t kNullText[] = L"(null)";

}

std::wstring ToPlatformFormat(const wchar_t* format)
{
    std::wstring result;
    const std::wstring_view text(format);
    std::size_t i = 0;
    while (i < text.size())
    {
        result.push_back(text[i]);
        if (text[i++] != L'%')
            continue;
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
    // A memory stream grows with the text, so no length has to be guessed.
    wchar_t* data = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_wmemstream(&data, &size);
    if (!stream)
        return std::wstring();
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vfwprintf(stream, format, arguments);
    va_end(arguments);
    std::fclose(stream);
    std::wstring result;
    if (length >= 0)
        result.assign(data, size);
    std::free(data);
    return result;
}

const wchar_t* ToPlatformArgument(const char* text, std::deque<std::wstring>& converted)
{
    if (!text)
        return kNullText;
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
