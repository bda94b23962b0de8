/*
 * Tests the character functions across scripts: IsAlpha, IsSpace, IsDigit and DigitValue classify,
 * ToLower lowers case, and ToNfkc applies normalisation form KC. Values that are no code point,
 * lone surrogates and, where wchar_t has more than 16 bits, values beyond U+10FFFF or negative
 * ones, must be neither letter, blank nor digit, keep their case, and become U+FFFD on
 * normalising. A valid surrogate pair must stay one character.
 */
#include <sapi/platform/unicode.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

#include <string>

using namespace sapi::platform;

namespace {

// With kLowSurrogate it forms the UTF-16 pair of U+1F600; alone either one is no code point.
constexpr wchar_t kHighSurrogate = static_cast<wchar_t>(0xD83D);
constexpr wchar_t kLowSurrogate = static_cast<wchar_t>(0xDE00);
#ifndef _WIN32
// Values no code point has, which a 16-bit wchar_t cannot hold.
constexpr wchar_t kBeyondUnicode = static_cast<wchar_t>(0x110000);
// A wchar_t of -1, checked only where wchar_t holds it apart from every code point.
constexpr wchar_t kNegative = static_cast<wchar_t>(-1);
#endif

}

TEST(Unicode, ClassesCoverEveryScript)
{
    // DigitValue gives -1 for anything that is no decimal digit, and IsDigit must agree with it.
    const struct
    {
        wchar_t c;
        bool alpha;
        bool space;
        int digit;
    } cases[] = {
        {L'a', true, false, -1},
        {L'Ж', true, false, -1},
        {L'ў', true, false, -1},
        {L'ґ', true, false, -1},
        {L'é', true, false, -1},
        {0x0301, false, false, -1},  // combining acute accent
        {0x0482, false, false, -1},  // Cyrillic thousands sign
        {L' ', false, true, -1},
        {L'\t', false, true, -1},
        {L'\n', false, true, -1},
        {0x00A0, false, true, -1},
        {0x202F, false, true, -1},
        {0x3000, false, true, -1},
        {L'\0', false, false, -1},
        {L'7', false, false, 7},
        {0x0663, false, false, 3},  // Arabic-Indic three
        {0x00B2, false, false, -1},  // superscript two is no decimal digit
        {L'#', false, false, -1},
        {kHighSurrogate, false, false, -1},
#ifndef _WIN32
        {kBeyondUnicode, false, false, -1},
        {kNegative, false, false, -1},
#endif
    };
    for (const auto& c : cases)
    {
        // wchar_t is printed as a long in hex so a failure names the value rather than a character
        // the terminal may not show.
        EXPECT_EQ(IsAlpha(c.c), c.alpha) << std::hex << static_cast<long>(c.c);
        EXPECT_EQ(IsSpace(c.c), c.space) << std::hex << static_cast<long>(c.c);
        // IsDigit must hold exactly where DigitValue is not -1, so the two functions never
        // disagree.
        EXPECT_EQ(IsDigit(c.c), c.digit >= 0) << std::hex << static_cast<long>(c.c);
        EXPECT_EQ(DigitValue(c.c), c.digit) << std::hex << static_cast<long>(c.c);
    }
}

TEST(Unicode, LowerCase)
{
    // Upper case letters of Latin, Russian, Ukrainian, Belarusian and Greek are lowered; lower
    // case letters, digits, symbols and non-code-points come back unchanged.
    const struct
    {
        wchar_t upper;
        wchar_t lower;
    } cases[] = {
        {L'A', L'a'}, {L'Z', L'z'}, {L'А', L'а'}, {L'Я', L'я'}, {L'Ё', L'ё'}, {L'Ѐ', L'ѐ'},
        {L'Џ', L'џ'}, {L'І', L'і'}, {L'Ў', L'ў'}, {L'Ґ', L'ґ'}, {L'Σ', L'σ'}, {L'É', L'é'},
        {L'ж', L'ж'}, {L'7', L'7'}, {L'#', L'#'}, {kHighSurrogate, kHighSurrogate},
#ifndef _WIN32
        {kBeyondUnicode, kBeyondUnicode}, {kNegative, kNegative},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToLower(c.upper), c.lower) << std::hex << static_cast<long>(c.upper);
}

TEST(Unicode, NormalisationFormKc)
{
    // A base letter with a combining mark is composed where a precomposed letter exists (е with
    // diaeresis gives ё), stays decomposed where none does (а with acute), and compatibility forms
    // such as ligatures, superscripts, the ellipsis and the no-break space are folded to plain
    // characters.
    const struct
    {
        std::wstring text;
        std::wstring normalised;
    } cases[] = {
        {L"", L""},
        {L"дом", L"дом"},
        {L"е\u0308ж", L"ёж"},
        {L"и\u0306", L"й"},
        {L"ма\u0301ма", L"ма\u0301ма"},
        {L"\uFB01x", L"fix"},
        {L"x\u00B2", L"x2"},
        {L"\u2116", L"No"},
        {L"\u2026", L"..."},
        {L"a\u00A0b", L"a b"},
        {L"\U0001D400", L"A"},
        // A surrogate pair stays one character (U+1F600 is a pair itself in
        // UTF-16 wide strings); what is no code point becomes U+FFFD.
        {std::wstring{kHighSurrogate, kLowSurrogate}, L"\U0001F600"},
        {std::wstring{L'a', kHighSurrogate, L'b'}, L"a\uFFFDb"},
        {std::wstring{kLowSurrogate, kHighSurrogate}, L"\uFFFD\uFFFD"},
#ifndef _WIN32
        {std::wstring{kBeyondUnicode, kNegative}, L"\uFFFD\uFFFD"},
#endif
    };
    // The text is converted to UTF-8 only to make a failure message readable.
    for (const auto& c : cases)
        EXPECT_EQ(ToNfkc(c.text), c.normalised) << WideToUtf8(c.text);
}
