#include <sapi/platform/unicode.h>

#include <sapi/platform/windows/windows_api.h>

#include <stdexcept>
#include <string>

namespace sapi { namespace platform {

namespace {

constexpr wchar_t kReplacementCharacter = 0xFFFD;

WORD CharacterType(wchar_t c)
{
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE1, &c, 1, &type) ? type : 0;
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The system counts superscript digits as digits; they are no decimal
// digits (general category No), and "x²" must not read as a number.
bool IsSuperscriptDigit(wchar_t c)
{
    return c == 0x00B2 || c == 0x00B3 || c == 0x00B9;
}

// The text with every unpaired surrogate replaced, which the system's
// normalisation refuses.
std::wstring WithPairedSurrogates(std::wstring_view text)
{
    std::wstring result(text);
    for (std::size_t i = 0; i < result.size(); ++i)
    {
        if (IsHighSurrogate(result[i]) && i + 1 < result.size() && IsLowSurrogate(result[i + 1]))
            ++i;
        else if (IsHighSurrogate(result[i]) || IsLowSurrogate(result[i]))
            result[i] = kReplacementCharacter;
    }
    return result;
}

}

bool IsAlpha(wchar_t c)
{
    return (CharacterType(c) & C1_ALPHA) != 0;
}

bool IsSpace(wchar_t c)
{
    // The Unicode White_Space property; the system's space class differs
    // from it on a few format characters.
    switch (c)
    {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0020: case 0x0085: case 0x00A0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsDigit(wchar_t c)
{
    return (CharacterType(c) & C1_DIGIT) != 0 && !IsSuperscriptDigit(c);
}

int DigitValue(wchar_t c)
{
    if (!IsDigit(c))
        return -1;
    wchar_t folded = 0;
    if (::FoldStringW(MAP_FOLDDIGITS, &c, 1, &folded, 1) != 1 || folded < L'0' || folded > L'9')
        return -1;
    return folded - L'0';
}

wchar_t ToLower(wchar_t c)
{
    if (IsHighSurrogate(c) || IsLowSurrogate(c))
        return c;
    wchar_t lower = c;
    ::CharLowerBuffW(&lower, 1);
    return lower;
}

std::wstring ToNfkc(std::wstring_view text)
{
    if (text.empty())
        return std::wstring();
    const std::wstring source = WithPairedSurrogates(text);
    const int sourceLength = static_cast<int>(source.size());
    // The first estimate may be too small; the system then tells a better
    // one as the negated result.
    int estimate = ::NormalizeString(NormalizationKC, source.c_str(), sourceLength, nullptr, 0);
    for (int attempt = 0; attempt < 10 && estimate > 0; ++attempt)
    {
        std::wstring result(static_cast<std::size_t>(estimate), L'\0');
        const int length = ::NormalizeString(NormalizationKC, source.c_str(), sourceLength, &result[0], estimate);
        if (length > 0)
        {
            result.resize(static_cast<std::size_t>(length));
            return result;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        estimate = length < 0 ? -length : estimate * 2;
    }
    throw std::runtime_error("Unicode normalisation failed: error " + std::to_string(::GetLastError()));
}

} }
