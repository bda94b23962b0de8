#include <sapi/platform/wide_string.h>

#include <base/string/string.h>

#include <utf8.h>

#include <iterator>

namespace sapi { namespace platform {

std::wstring Utf8ToWide(std::string_view text)
{
    namespace chars = tts::engine::utf8chars;
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); pos += chars::charLength(text.data(), text.size(), pos))
        result.push_back(static_cast<wchar_t>(chars::decodeAt(text.data(), text.size(), pos)));
    return result;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const wchar_t c : text)
    {
        const auto codePoint = static_cast<std::uint32_t>(c);
        utf8::append(utf8::internal::is_code_point_valid(codePoint) ? codePoint : tts::engine::String::kReplacementCharacter,
                     std::back_inserter(result));
    }
    return result;
}

} }
