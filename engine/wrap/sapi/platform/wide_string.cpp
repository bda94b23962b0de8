/*
 * Converts between UTF-8 and the platform's wide strings. Utf8ToWide decodes one code point at a
 * time with the engine's UTF-8 helpers and appends each one as a single wchar_t, or as a surrogate
 * pair where wchar_t is UTF-16. WideToUtf8 joins surrogate pairs back into code points and encodes
 * each with utf8::append, putting the engine's replacement character in place of any invalid
 * value.
 */
#include <sapi/platform/wide_string.h>

#include <base/string/string.h>

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace sapi { namespace platform {

namespace {

// Half-open ranges: high surrogates are [D800, DC00) and low surrogates are [DC00, E000).
constexpr std::uint32_t kHighSurrogateFirst = 0xD800;
constexpr std::uint32_t kLowSurrogateFirst = 0xDC00;
constexpr std::uint32_t kSurrogateEnd = 0xE000;
constexpr std::uint32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(std::uint32_t unit)
{
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}

bool IsLowSurrogate(std::uint32_t unit)
{
    return unit >= kLowSurrogateFirst && unit < kSurrogateEnd;
}

void AppendWide(std::uint32_t codePoint, std::wstring& result)
{
    // U+1F600 gives offset 0xF600, then D800+0x3D = D83D and DC00+0x200 = DE00.
    if (kWideIsUtf16 && codePoint >= kFirstSupplementary)
    {
        const std::uint32_t offset = codePoint - kFirstSupplementary;
        result.push_back(static_cast<wchar_t>(kHighSurrogateFirst + (offset >> 10)));
        result.push_back(static_cast<wchar_t>(kLowSurrogateFirst + (offset & 0x3FF)));
    }
    else
        result.push_back(static_cast<wchar_t>(codePoint));
}

}

std::wstring Utf8ToWide(std::string_view text)
{
    namespace chars = tts::engine::utf8chars;
    std::wstring result;
    // A 4-byte sequence yields at most two units, so the output never has more units than the
    // input has bytes.
    result.reserve(text.size());
    // The loop advances only as far as charLength says, so charLength must return at least 1.
    for (std::size_t pos = 0; pos < text.size(); pos += chars::charLength(text.data(), text.size(), pos))
        AppendWide(chars::decodeAt(text.data(), text.size(), pos), result);
    return result;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        auto codePoint = static_cast<std::uint32_t>(text[i]);
        // Only the 16-bit unit is kept, whatever the widening conversion yields.
        if (kWideIsUtf16)
            codePoint &= 0xFFFF;
        if (kWideIsUtf16 && IsHighSurrogate(codePoint) && i + 1 < text.size()
            && IsLowSurrogate(static_cast<std::uint32_t>(text[i + 1]) & 0xFFFF))
        {
            const auto low = static_cast<std::uint32_t>(text[++i]) & 0xFFFF;
            // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            codePoint = kFirstSupplementary + ((codePoint - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
        }
        // Unpaired surrogates reach this point unchanged, and the validity check turns them into
        // the replacement character.
        utf8::append(utf8::internal::is_code_point_valid(codePoint) ? codePoint : tts::engine::String::kReplacementCharacter,
                     std::back_inserter(result));
    }
    return result;
}

} }
