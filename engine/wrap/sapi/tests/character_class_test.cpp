/*
 * Tests character classification, where the first matching class wins, which classes count as word
 * characters, and the blank trimming of configuration lines.
 */
#include <sapi/character_class.h>

#include <gtest/gtest.h>

#include <string>

using namespace sapi;

TEST(CharacterClass, FirstMatchingClassInTheTableOrder)
{
    // Stress marks, the combining acute and "+", come before separators and count as word
    // characters like letters; digits do not; anything unmatched, a lone surrogate and -1
    // included, falls to CC_SYMBOL.
    const struct
    {
        wchar_t c;
        CharacterClass characterClass;
        bool word;
    } cases[] = {
        {0x0301, CC_STRESS_MARK, true},
        {L'+', CC_STRESS_MARK, true},
        {L'\0', CC_SEPARATOR, false},
        {L' ', CC_SEPARATOR, false},
        {L'\t', CC_SEPARATOR, false},
        {0x00A0, CC_SEPARATOR, false},
        {0x2003, CC_SEPARATOR, false},
        {L'a', CC_LETTER, true},
        {L'Ж', CC_LETTER, true},
        {L'ѐ', CC_LETTER, true},
        {L'ґ', CC_LETTER, true},
        {L'ß', CC_LETTER, true},
        {L'0', CC_DIGIT, false},
        {0x0663, CC_DIGIT, false},
        {L'#', CC_SYMBOL, false},
        {L'-', CC_SYMBOL, false},
        {0x2026, CC_SYMBOL, false},
        {0x0482, CC_SYMBOL, false},
        {0xFFFD, CC_SYMBOL, false},
        {static_cast<wchar_t>(0xD800), CC_SYMBOL, false},
        {static_cast<wchar_t>(-1), CC_SYMBOL, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ClassOf(c.c), c.characterClass) << std::hex << static_cast<long>(c.c);
        EXPECT_EQ(IsWordCharacter(c.c), c.word) << std::hex << static_cast<long>(c.c);
    }
}

TEST(CharacterClass, TrimBlanksRemovesTheBlanksOfConfigurationFiles)
{
    const struct
    {
        std::wstring text;
        std::wstring trimmed;
    } cases[] = {
        {L"", L""},
        {L" \t\v\a\r\n", L""},
        {L"\r\n дом и сад\t\a", L"дом и сад"},
        {L"дом", L"дом"},
        // Other blanks are text.
        {L"\u00A0дом\u2003", L"\u00A0дом\u2003"},
        {std::wstring(L"\0дом", 4), std::wstring(L"\0дом", 4)},
    };
    // Only space, tab, vertical tab, bell, CR and LF are trimmed; the no-break space, em space and
    // NUL that ClassOf calls separators stay.
    for (const auto& c : cases)
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed);
}
