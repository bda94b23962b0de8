/*
 * Classifies a character by trying the tests of a fixed table in order and taking the first that
 * passes, with symbol as the fallback. It also trims a fixed set of blanks from both ends of a
 * text.
 */
#include <sapi/character_class.h>

#include <sapi/platform/unicode.h>

namespace sapi {

namespace {

constexpr wchar_t kCombiningAcuteAccent = 0x0301;
constexpr wchar_t kNoBreakSpace = 0x00A0;
// The no-break space is not in this set, so TrimBlanks keeps it even though it counts as a
// separator.
constexpr std::wstring_view kBlanks = L" \t\v\a\r\n";

bool IsSeparator(wchar_t c)
{
    // The null character and the no-break space count as separators besides the platform's spaces.
    return c == L'\0' || c == kNoBreakSpace || platform::IsSpace(c);
}

struct ClassTest
{
    CharacterClass characterClass;
    bool (*test)(wchar_t c);
};

// The order decides the class: "+" is a stress mark before it can fall through to symbol.
constexpr ClassTest kClassTests[] = {
    {CC_STRESS_MARK, IsStressMark},
    {CC_SEPARATOR, IsSeparator},
    {CC_LETTER, platform::IsAlpha},
    {CC_DIGIT, platform::IsDigit},
};

}

CharacterClass ClassOf(wchar_t c)
{
    for (const ClassTest& classTest : kClassTests)
        if (classTest.test(c))
            return classTest.characterClass;
    return CC_SYMBOL;
}

bool IsStressMark(wchar_t c)
{
    return c == kCombiningAcuteAccent || c == L'+';
}

bool IsWordCharacter(wchar_t c)
{
    return platform::IsAlpha(c) || IsStressMark(c);
}

std::wstring_view TrimBlanks(std::wstring_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring_view::npos)
        return std::wstring_view();
    // Example: L"  ab \n" has first 2 and last 3, giving "ab"; an all-blank text gives an empty
    // view.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}
