/*
 * Classifies and case-maps single code points for Belarusian, Russian and English text. Case
 * mapping walks kCaseRanges, where each upper-case run is paired with the start of its lower-case
 * run. The letter predicates test code point ranges directly. The phonological predicates lower
 * the code point first and then look it up in NUL-terminated U string sets. Unknown languages are
 * reported through TTS_ASSERT.
 */
#include <base/string/symbol_tools.h>

#include <base/assert.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine { namespace symbol {

namespace {

// One contiguous upper-case run and where its lower-case counterpart begins; the lower run has the
// same width, upperLast - upperFirst.
struct CaseRange
{
    CodePoint upperFirst;
    CodePoint upperLast;
    CodePoint lowerFirst;
};

// The ranges do not overlap in either case, so the order of entries does not change any result.
// The single-letter entries cover letters that sit outside the contiguous Cyrillic block.
constexpr CaseRange kCaseRanges[] = {
    {0x0041, 0x005A, 0x0061}, // A-Z
    {0x0410, 0x042F, 0x0430}, // А-Я
    {0x0401, 0x0401, 0x0451}, // Ё
    {0x0406, 0x0406, 0x0456}, // І
    {0x040E, 0x040E, 0x045E}, // Ў
};

// Letter sets of the phonological classes, lower case.
constexpr char32_t kBeVowels[] = U"аеоуыэюяёі";
constexpr char32_t kBeConsonants[] = U"бвгджзйклмнпрстфхцчшў";
constexpr char32_t kRuVowels[] = U"аеиоуыэюяё";
constexpr char32_t kRuOddConsonants[] = U"йлмнрхцчщ";
constexpr char32_t kRuPairedConsonants[] = U"бвгджзкпстфш";
constexpr char32_t kRuSilentSigns[] = U"ъь";

// The sets are U string literals, so their last element is the terminating NUL. Searching only up
// to end - 1 keeps code point 0 from matching it.
template <std::size_t N>
bool contains(const char32_t (&set)[N], CodePoint c)
{
    return std::find(std::begin(set), std::end(set) - 1, static_cast<char32_t>(c)) != std::end(set) - 1;
}

bool isRuConsonant(CodePoint lower)
{
    return contains(kRuOddConsonants, lower) || contains(kRuPairedConsonants, lower);
}

}

// Example: 0x0414 lies in the А-Я run, so it maps to 0x0414 - 0x0410 + 0x0430 = 0x0434. Code
// points in no run come back unchanged.
CodePoint toLower(CodePoint c)
{
    for (const CaseRange& r : kCaseRanges)
        if (c >= r.upperFirst && c <= r.upperLast)
            return c - r.upperFirst + r.lowerFirst;
    return c;
}

// Each lower run ends at lowerFirst plus the run's width. For Ё the width is zero, so only 0x0451
// maps back, to 0x0401.
CodePoint toUpper(CodePoint c)
{
    for (const CaseRange& r : kCaseRanges)
        if (c >= r.lowerFirst && c <= r.lowerFirst + (r.upperLast - r.upperFirst))
            return c - r.lowerFirst + r.upperFirst;
    return c;
}

bool isLower(CodePoint c)
{
    return (c >= 0x0061 && c <= 0x007A) || (c >= 0x0430 && c <= 0x044F) || c == 0x0451;
}

bool isUpper(CodePoint c)
{
    // Lower-case letters fail the second test. І and Ў in either case give false, because neither
    // the Russian nor the English table accepts them.
    return (isLangLetter(TL_RU, c) || isLangLetter(TL_EN, c)) && !isLower(c);
}

bool isLetter(CodePoint c)
{
    return isLangLetter(TL_BE, c) || isLangLetter(TL_RU, c) || isLangLetter(TL_EN, c);
}

bool isWhitespace(CodePoint c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20;
}

bool isStop(CodePoint c)
{
    switch (c)
    {
    case U'!': case U'(': case U')': case U',': case U'.': case U':': case U';': case U'?':
        return true;
    default:
        return false;
    }
}

bool isDigit(CodePoint c)
{
    return c >= U'0' && c <= U'9';
}

bool isSpecialSign(CodePoint c)
{
    return (c >= 0x22 && c <= 0x27) || c == 0x2A || c == 0x2B || c == 0x2D || c == 0x2F
        || (c >= 0x3C && c <= 0x3E) || c == 0x40 || (c >= 0x5B && c <= 0x5D) || c == 0x5F
        || (c >= 0x7B && c <= 0x7D);
}

// The Russian and English branches test both case ranges directly. The Belarusian branch lowers
// first instead.
bool isLangLetter(TtsLang lang, CodePoint c)
{
    switch (lang)
    {
    case TL_BE:
    {
        // Ё, І and Ў are checked by their lower forms, because those lie outside 0x0430..0x044F.
        const CodePoint lower = toLower(c);
        if (lower == 0x0451 || lower == 0x0456 || lower == 0x045E)
            return true;
        // The Cyrillic block а-я without и, щ, ъ.
        return lower >= 0x0430 && lower <= 0x044F && lower != U'и' && lower != U'щ' && lower != U'ъ';
    }
    case TL_EN:
        return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A);
    case TL_RU:
        return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
    default:
        // Unknown languages are reported through the assertion; false is the result if control
        // gets past it.
        TTS_ASSERT(false && "Unsupported language.");
        return false;
    }
}

bool isVowel(TtsLang lang, CodePoint c)
{
    const CodePoint lower = toLower(c);
    switch (lang)
    {
    // The Belarusian set has і where the Russian set has и; both sets contain ё.
    case TL_BE: return contains(kBeVowels, lower);
    case TL_RU: return contains(kRuVowels, lower);
    default: TTS_ASSERT(false && "Unsupported lang"); return false;
    }
}

bool isConsonant(TtsLang lang, CodePoint c)
{
    const CodePoint lower = toLower(c);
    switch (lang)
    {
    case TL_BE: return contains(kBeConsonants, lower);
    // Russian consonants are the union of the odd and paired sets. ъ and ь are in neither, so they
    // are not consonants.
    case TL_RU: return isRuConsonant(lower);
    default: TTS_ASSERT(false && "Unsupported lang"); return false;
    }
}

bool isOddConsonant(TtsLang lang, CodePoint c)
{
    if (lang != TL_RU)
        TTS_ASSERT(false && "Unsupported lang");
    // The lookup always uses the Russian set, after lowering.
    return contains(kRuOddConsonants, toLower(c));
}

bool isPairedConsonant(TtsLang lang, CodePoint c)
{
    if (lang != TL_RU)
        TTS_ASSERT(false && "Unsupported lang");
    return contains(kRuPairedConsonants, toLower(c));
}

bool isVoiced(TtsLang lang, CodePoint c)
{
    if (lang != TL_RU)
        TTS_ASSERT(false && "Unsupported lang");
    const CodePoint lower = toLower(c);
    // True for any Russian vowel or consonant; ъ, ь and non-letters give false.
    return contains(kRuVowels, lower) || isRuConsonant(lower);
}

bool isUnvoiced(TtsLang lang, CodePoint c)
{
    if (lang != TL_RU)
        TTS_ASSERT(false && "Unsupported lang");
    // True only for ъ and ь, in either case, since the code point is lowered first.
    return contains(kRuSilentSigns, toLower(c));
}

} } }
