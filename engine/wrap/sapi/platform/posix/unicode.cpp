/*
 * Implements the character classes, case mapping and NFKC normalisation with ICU, converting wide
 * texts to and from ICU's UTF-16 strings. Every predicate first rejects values that are no code
 * point, so ICU never sees a negative or too large value. The normaliser is fetched once and kept
 * for all later calls.
 */
#include <sapi/platform/unicode.h>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <stdexcept>

namespace sapi { namespace platform {

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

bool IsCodePoint(wchar_t c)
{
    // wchar_t may be signed, so negative values are ruled out explicitly.
    return c >= 0 && c <= 0x10FFFF;
}

bool IsSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

const icu::Normalizer2& NfkcNormalizer()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode normalisation is not available: ") + u_errorName(status));
    return *normalizer;
}

// Surrogates are copied as code units, so that a pair joins and a lone one
// stays recognisable.
icu::UnicodeString ToUtf16(std::wstring_view text)
{
    icu::UnicodeString result;
    for (const wchar_t c : text)
    {
        if (IsSurrogate(c))
            result.append(static_cast<char16_t>(c));
        else
            result.append(IsCodePoint(c) ? static_cast<UChar32>(c) : kReplacementCharacter);
    }
    return result;
}

std::wstring FromUtf16(const icu::UnicodeString& text)
{
    std::wstring result;
    result.reserve(static_cast<std::size_t>(text.length()));
    for (int32_t i = 0; i < text.length();)
    {
        // char32At returns a joined pair as one code point, or a lone surrogate as itself, which
        // then becomes U+FFFD; U16_LENGTH steps two units or one to match.
        const UChar32 c = text.char32At(i);
        result.push_back(U_IS_SURROGATE(c) ? kReplacementCharacter : static_cast<wchar_t>(c));
        i += U16_LENGTH(c);
    }
    return result;
}

}

bool IsAlpha(wchar_t c)
{
    return IsCodePoint(c) && u_isalpha(c);
}

bool IsSpace(wchar_t c)
{
    return IsCodePoint(c) && u_isUWhiteSpace(c);
}

bool IsDigit(wchar_t c)
{
    return IsCodePoint(c) && u_isdigit(c);
}

int DigitValue(wchar_t c)
{
    // u_charDigitValue gives -1 for a character that is not a digit, the same value returned for
    // one that is no code point.
    return IsCodePoint(c) ? u_charDigitValue(c) : -1;
}

wchar_t ToLower(wchar_t c)
{
    return IsCodePoint(c) ? static_cast<wchar_t>(u_tolower(c)) : c;
}

std::wstring ToNfkc(std::wstring_view text)
{
    // An empty text returns without touching ICU.
    if (text.empty())
        return std::wstring();
    // The normaliser is fetched on the first non-empty text. If that throws, the static stays
    // uninitialised, so the next call tries again.
    static const icu::Normalizer2& normalizer = NfkcNormalizer();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString result = normalizer.normalize(ToUtf16(text), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode normalisation failed: ") + u_errorName(status));
    return FromUtf16(result);
}

} }
