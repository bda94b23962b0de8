/*
 * Checks the static tables behind the languages: the two LanguageData records, the Cyrillic and
 * Latin letter tables, the special letters, the number words and scales, and the symbol table.
 * Rows hold one entry per language, reached by the column indices Engine::kRussian and
 * Engine::kBelarusian or by loops up to kLanguageCount.
 */
#include <sapi/language_data.h>

#include <sapi/platform/unicode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

using namespace sapi;

namespace {

// Both records, for the checks that must hold for each of them.
const LanguageData* const kRecords[] = {&kRussianLanguageData, &kBelarusianLanguageData};

}

TEST(LanguageData, RecordsNameTheirLanguages)
{
    EXPECT_EQ(std::wstring(kRussianLanguageData.code), L"ru");
    EXPECT_EQ(kRussianLanguageData.column, Engine::kRussian);
    EXPECT_EQ(std::wstring(kBelarusianLanguageData.code), L"be");
    EXPECT_EQ(kBelarusianLanguageData.column, Engine::kBelarusian);
    for (const LanguageData* record : kRecords)
    {
        // Both records share the same vowel string and the same string of one-letter words.
        EXPECT_EQ(std::wstring(record->vowels), L"oaeiuоаеёуиыэюяєіїь");
        EXPECT_EQ(std::wstring(record->oneLetterWords), L"бвксзиіўa");
    }
    EXPECT_EQ(kRussianLanguageData.specialLetterCount, 3u);
    EXPECT_EQ(kBelarusianLanguageData.specialLetterCount, 4u);
}

// Row i of the Cyrillic table holds code point 0x0430 + i (row 1 is б) and row i of the Latin
// table holds 'a' + i. Every row needs a name in each language, Latin rows also need a reading,
// and exactly six Cyrillic rows lack a Belarusian reading.
TEST(LanguageData, LetterTablesAreInCodePointOrder)
{
    for (std::size_t i = 0; i < kCyrillicLetterCount; ++i)
        EXPECT_EQ(kCyrillicLetters[i].letter, static_cast<wchar_t>(0x0430 + i));
    for (std::size_t i = 0; i < kLatinLetterCount; ++i)
        EXPECT_EQ(kLatinLetters[i].letter, static_cast<wchar_t>(L'a' + i));
    for (const LetterRow& row : kCyrillicLetters)
        for (const LetterTexts& texts : row.texts)
            EXPECT_NE(texts.name, nullptr) << std::hex << static_cast<long>(row.letter);
    for (const LetterRow& row : kLatinLetters)
        for (const LetterTexts& texts : row.texts)
            EXPECT_TRUE(texts.name && texts.reading) << static_cast<char>(row.letter);
    // Russian reads every Cyrillic letter; Belarusian lacks a few.
    EXPECT_TRUE(std::all_of(std::begin(kCyrillicLetters), std::end(kCyrillicLetters),
                            [](const LetterRow& row) { return row.texts[Engine::kRussian].reading != nullptr; }));
    EXPECT_EQ(std::count_if(std::begin(kCyrillicLetters), std::end(kCyrillicLetters),
                            [](const LetterRow& row) { return row.texts[Engine::kBelarusian].reading == nullptr; }),
              6);
}

// Each special letter stores a capital and a lowercase form, and ToLower of the capital must give
// the stored lowercase; each one also needs a name and a reading.
TEST(LanguageData, SpecialLettersPairTheirCases)
{
    for (const LanguageData* record : kRecords)
        for (std::size_t i = 0; i < record->specialLetterCount; ++i)
        {
            const SpecialLetter& letter = record->specialLetters[i];
            EXPECT_EQ(platform::ToLower(letter.upper), letter.lower) << std::hex << static_cast<long>(letter.upper);
            EXPECT_TRUE(letter.name && letter.reading);
        }
}

// Each number-word row has a digit, teen, tens and hundreds word in every language; the scales run
// from 10^12 down to 1000, and every form of every scale is present.
TEST(LanguageData, NumberWordsAndScales)
{
    for (const NumberWordRow& row : kNumberWords)
        for (std::size_t language = 0; language < kLanguageCount; ++language)
            EXPECT_TRUE(row.digit[language] && row.teen[language] && row.tens[language] && row.hundreds[language]);
    const std::uint64_t scales[kNumberScaleCount] = {1000000000000u, 1000000000u, 1000000u, 1000u};
    for (std::size_t i = 0; i < kNumberScaleCount; ++i)
    {
        EXPECT_EQ(kNumberScales[i].scale, scales[i]);
        for (const auto& forms : kNumberScales[i].forms)
            for (const wchar_t* form : forms)
                EXPECT_NE(form, nullptr);
    }
}

// Every symbol appears only once, its level lies between 0 and kHighestSymbolLevel, and each of
// its names is non-null and non-empty.
TEST(LanguageData, SymbolsAreUniqueWithLevelsAndNames)
{
    std::set<wchar_t> seen;
    for (const SymbolRow& row : kSymbols)
    {
        EXPECT_TRUE(seen.insert(row.symbol).second) << std::hex << static_cast<long>(row.symbol);
        EXPECT_GE(row.level, 0);
        EXPECT_LE(row.level, kHighestSymbolLevel);
        for (const wchar_t* name : row.names)
            EXPECT_TRUE(name && *name) << std::hex << static_cast<long>(row.symbol);
    }
}
