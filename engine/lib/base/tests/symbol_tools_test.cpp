/*
 * Checks the symbol predicates and case mappings against exact letter sets for Russian, Belarusian
 * and English, and checks that unsupported languages raise Exception. Every set test runs
 * expectExactly, which compares the predicate with set membership for every code point from U+0020
 * to U+045F. Because of that range, predicates that wrongly accept punctuation or neighbouring
 * letters also fail.
 */
#include <base/exception.h>
#include <base/string/symbol_tools.h>
#include <base_test/engine_environment.h>

#include <gtest/gtest.h>

#include <string>

using namespace tts::engine;
using namespace tts::engine::symbol;

namespace {

// The environment supplies the log and its capturing listener, so assertion text can be checked
// after a throw.
class SymbolToolsTest : public ::testing::Test
{
protected:
    test::EngineEnvironment env;
};

// Every letter of `letters` passes `test`, and the complement within the
// Cyrillic and Latin blocks fails it.
template <typename Test>
void expectExactly(const std::u32string& letters, Test test)
{
    // The bound 0x0460 is exclusive, so the range ends at U+045F, the last code point of the basic
    // Cyrillic block.
    for (char32_t c = 0x20; c < 0x0460; ++c)
    {
        const bool expected = letters.find(c) != std::u32string::npos;
        EXPECT_EQ(test(c), expected) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

// The Belarusian і and ў pair up here too. Digits, the hyphen, U+0490 and U+00C0 are expected to
// map to themselves.
TEST_F(SymbolToolsTest, CaseMappingIsExactInverse)
{
    const std::u32string upper = U"ABCXYZАБВЭЮЯЁІЎ";
    const std::u32string lower = U"abcxyzабвэюяёіў";
    for (std::size_t i = 0; i < upper.size(); ++i)
    {
        EXPECT_EQ(toLower(upper[i]), static_cast<CodePoint>(lower[i]));
        EXPECT_EQ(toUpper(lower[i]), static_cast<CodePoint>(upper[i]));
    }
    for (CodePoint c : {CodePoint(U'1'), CodePoint(U'-'), CodePoint(0x0490), CodePoint(0x00C0)})
    {
        EXPECT_EQ(toLower(c), c);
        EXPECT_EQ(toUpper(c), c);
    }
}

TEST_F(SymbolToolsTest, CaseClasses)
{
    EXPECT_FALSE(isUpper(U'a'));
    EXPECT_TRUE(isUpper(U'A'));
    EXPECT_FALSE(isUpper(U'1'));
    EXPECT_TRUE(isLower(U'ё'));
    EXPECT_TRUE(isUpper(U'Ё'));
    // і and ў in either case count as letters but as neither lower nor upper, even though the case
    // mapping above converts them.
    for (CodePoint c : {CodePoint(U'і'), CodePoint(U'ў'), CodePoint(U'І'), CodePoint(U'Ў')})
    {
        EXPECT_FALSE(isLower(c));
        EXPECT_FALSE(isUpper(c));
        EXPECT_TRUE(isLetter(c));
    }
}

TEST_F(SymbolToolsTest, LanguageLetters)
{
    std::u32string ru = U"ЁёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
    expectExactly(ru, [](char32_t c) { return isLangLetter(TL_RU, c); });
    // Unlike the Russian set, this one lacks И, Щ and Ъ and adds І, і, Ў and ў.
    std::u32string be = U"ЁёІіЎўАБВГДЕЖЗЙКЛМНОПРСТУФХЦЧШЫЬЭЮЯабвгдежзйклмнопрстуфхцчшыьэюя";
    expectExactly(be, [](char32_t c) { return isLangLetter(TL_BE, c); });
    std::u32string en = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Only ASCII letters qualify, so Latin-1 letters such as U+00C0 must fail.
    expectExactly(en, [](char32_t c) { return isLangLetter(TL_EN, c); });
    // TL_COUNT is a value of the enumeration but no language (forming a
    // value outside the enumeration's range would itself be undefined).
    EXPECT_THROW(isLangLetter(TL_COUNT, U'a'), Exception);
    // The failed assertion's expression text is logged at error severity before the throw.
    EXPECT_TRUE(env.listener.contains(SEVERITY_ERROR, "false && \"Unsupported language.\""));
}

TEST_F(SymbolToolsTest, PhonologicalClasses)
{
    const std::u32string ruVowels = U"аеиоуыэюяёАЕИОУЫЭЮЯЁ";
    expectExactly(ruVowels, [](char32_t c) { return isVowel(TL_RU, c); });
    const std::u32string beVowels = U"аеоуыэюяёіАЕОУЫЭЮЯЁІ";
    expectExactly(beVowels, [](char32_t c) { return isVowel(TL_BE, c); });
    const std::u32string beConsonants = U"бвгджзйклмнпрстфхцчшўБВГДЖЗЙКЛМНПРСТФХЦЧШЎ";
    expectExactly(beConsonants, [](char32_t c) { return isConsonant(TL_BE, c); });
    const std::u32string odd = U"йлмнрхцчщЙЛМНРХЦЧЩ";
    expectExactly(odd, [](char32_t c) { return isOddConsonant(TL_RU, c); });
    const std::u32string paired = U"бвгджзкпстфшБВГДЖЗКПСТФШ";
    expectExactly(paired, [](char32_t c) { return isPairedConsonant(TL_RU, c); });
    // Every consonant is either odd or paired.
    expectExactly(odd + paired, [](char32_t c) { return isConsonant(TL_RU, c); });
    // Between them, isVoiced and isUnvoiced split the Russian alphabet: isVoiced takes the vowels
    // and consonants, and isUnvoiced takes only the hard and soft signs.
    expectExactly(odd + paired + ruVowels, [](char32_t c) { return isVoiced(TL_RU, c); });
    expectExactly(U"ъьЪЬ", [](char32_t c) { return isUnvoiced(TL_RU, c); });
}

TEST_F(SymbolToolsTest, UnsupportedLanguagesFail)
{
    using Test = bool (*)(TtsLang, CodePoint);
    // These four accept only Russian. isVowel and isConsonant also accept Belarusian but not
    // English.
    const Test russianOnly[] = {isOddConsonant, isPairedConsonant, isVoiced, isUnvoiced};
    for (Test test : russianOnly)
    {
        EXPECT_THROW(test(TL_BE, U'б'), Exception);
        EXPECT_THROW(test(TL_EN, U'b'), Exception);
    }
    EXPECT_THROW(isVowel(TL_EN, U'a'), Exception);
    EXPECT_THROW(isConsonant(TL_EN, U'b'), Exception);
    try
    {
        isOddConsonant(TL_BE, U'б');
    }
    catch (const Exception& e)
    {
        // The message text differs from the one isLangLetter reports.
        EXPECT_STREQ(e.what(), "false && \"Unsupported lang\"");
    }
}

TEST_F(SymbolToolsTest, CharacterCategories)
{
    // Since the range starts at U+0020, only the space is actually tested here.
    expectExactly(U"\t\n\r ", [](char32_t c) { return isWhitespace(c); });
    // The first loop of expectExactly starts at U+0020; cover the control
    // characters separately.
    EXPECT_TRUE(isWhitespace(0x09));
    EXPECT_FALSE(isWhitespace(0x0B));
    expectExactly(U"!(),.:;?", [](char32_t c) { return isStop(c); });
    // These dashes lie outside the range, so they are checked one by one.
    for (CodePoint dash : {0x2012u, 0x2013u, 0x2014u})
        EXPECT_FALSE(isStop(dash));
    expectExactly(U"0123456789", [](char32_t c) { return isDigit(c); });
    expectExactly(U"\"#$%&'*+-/<=>@[\\]_{|}", [](char32_t c) { return isSpecialSign(c); });
}

} // namespace
