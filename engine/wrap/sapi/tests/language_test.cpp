/*
 * Tests Language, which answers questions about one language from a LanguageData record: letter
 * names and readings, symbol names by level, vowels and one-letter words, numbers and digits as
 * words, lowercasing, and escaping of appended text. Configure, fed by a ConfReader, overrides
 * table entries from conf.txt and loads dictionary.txt. The fixture holds a Russian and a
 * Belarusian Language that share one FileLog. configure writes files under "first/" and configures
 * a single language, so the other language shows the defaults.
 */
#include <sapi/language.h>

#include <sapi/platform/wide_string.h>

#include <base_test/temporary_directory.h>
#include <sapi_test/log_file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sapi;
using tts::engine::test::TemporaryDirectory;

namespace {

// Converts one character to UTF-8 so that failing cases print it readably.
std::string utf8(wchar_t c)
{
    return platform::WideToUtf8(std::wstring(1, c));
}

// A lookup as text, "(none)" when it found nothing.
std::wstring textOf(const Language::Text& text)
{
    // Text is tested like an optional, so a present but empty text prints as an empty string and
    // not as "(none)".
    return text ? std::wstring(*text) : L"(none)";
}

class LanguageTest : public ::testing::Test
{
protected:
    // russian and belarusian are initialized after log, so they can take it by reference.
    LanguageTest() : log(directory.filePath("test.log")) {}

    // Writes the files (name -> text) below the folder "first/" and lets
    // `language` read them.
    void configure(Language& language, const std::vector<std::pair<std::string, std::string>>& files)
    {
        // Parent folders such as first/ru are created before each file is written.
        for (const auto& file : files)
        {
            const std::string path = directory.filePath("first/" + file.first);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            directory.writeFile("first/" + file.first, file.second);
        }
        // Each call uses a new reader that knows only "first/".
        ConfReader reader(log);
        reader.AddFolder(platform::Utf8ToWide(directory.filePath("first/")));
        language.Configure(reader);
    }

    TemporaryDirectory directory;
    FileLog log;
    Language russian{&kRussianLanguageData, log};
    Language belarusian{&kBelarusianLanguageData, log};
};

}

// A null record makes the constructor throw invalid_argument with this exact message; FAIL is
// reached only if no exception is thrown.
TEST_F(LanguageTest, NullRecordIsRefused)
{
    try
    {
        Language language(nullptr, log);
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Illegal lang data (null).");
    }
}

// Lowercase letters of the tables take their name and reading from the table, and other letters
// fall through to the special letters, whose names are padded with spaces. For example, Russian
// 'і' gives "и белорусское" from the table, while 'І' gives " и белорусское " from the special
// letters. Capitals of the tables, digits and symbols give none, and an empty table name is still
// returned as a name.
TEST_F(LanguageTest, LetterNamesAndReadingsFallThroughToSpecialLetters)
{
    const struct
    {
        const Language& language;
        wchar_t letter;
        const wchar_t* name;
        const wchar_t* reading;
    } cases[] = {
        {russian, L'б', L"бэ", L"б"},
        {russian, L'в', L"вээ", L"в"},
        {russian, L'ъ', L"твёрдый знак", L"ъ"},
        {russian, L'w', L"дубль вэ", L"в"},
        {russian, L'q', L"ку", L"кв"},
        // Table letters first, special letters where the table has none.
        {russian, L'і', L"и белорусское", L"и"},
        {russian, L'І', L" и белорусское ", L"и"},
        {russian, L'Ў', L" у краткое ", L"у"},
        {russian, L'ґ', L" гэ с подъёмом ", L"г"},
        {russian, L'Ґ', L" гэ с подъёмом ", L"г"},
        {belarusian, L'и', L"и рускае", L"і"},
        {belarusian, L'И', L" і русскае ", L"і"},
        {belarusian, L'ъ', L"цвёрды знак", L"'"},
        {belarusian, L'ґ', L" гэ з уздымам ", L"г"},
        {belarusian, L'x', L"ікс", L"кс"},
        // An empty name is a name; a missing reading is none.
        {belarusian, L'ѐ', L"", L"(none)"},
        {belarusian, L'џ', L"дже", L"(none)"},
        // Capitals of the tables, digits and symbols have none.
        {russian, L'Ж', L"(none)", L"(none)"},
        {russian, L'Q', L"(none)", L"(none)"},
        {russian, L'5', L"(none)", L"(none)"},
        {russian, L'#', L"(none)", L"(none)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(textOf(c.language.LetterName(c.letter)), c.name) << utf8(c.letter);
        EXPECT_EQ(textOf(c.language.LetterReading(c.letter)), c.reading) << utf8(c.letter);
    }
}

// A symbol is named only when the requested level reaches its own level: Russian ',' needs level 2
// and ' ' needs level 3. Digits give their number word at every level (0x0663 gives " три "), yet
// IsNamedSymbol is false for them, as it is for letters.
TEST_F(LanguageTest, SymbolNamesByLevel)
{
    const struct
    {
        const Language& language;
        wchar_t symbol;
        int level;
        const wchar_t* name;
    } cases[] = {
        {russian, L'#', 0, L" решётка "},
        {belarusian, L'#', 0, L" рашотка "},
        {russian, L',', 0, L"(none)"},
        {russian, L',', 1, L"(none)"},
        {russian, L',', 2, L" запятая, "},
        {russian, L'|', 1, L" вертикальная черта "},
        {russian, L' ', 2, L"(none)"},
        {russian, L' ', 3, L" пробел "},
        {russian, 0x2116, 0, L" номер "},
        {belarusian, 0x2026, 2, L" шматкроп'е. "},
        {russian, L'x', 3, L"(none)"},
        {russian, 0x2603, 3, L"(none)"},
        // Digits give their words at every level.
        {russian, L'0', 0, L" ноль "},
        {belarusian, L'4', 0, L"  чатыры "},
        {russian, 0x0663, 0, L" три "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.language.SymbolName(c.symbol, c.level)), c.name)
            << utf8(c.symbol) << " " << c.level;
    EXPECT_TRUE(russian.IsNamedSymbol(L','));
    EXPECT_TRUE(russian.IsNamedSymbol(0x2116));
    EXPECT_FALSE(russian.IsNamedSymbol(L'x'));
    EXPECT_FALSE(russian.IsNamedSymbol(L'7'));
}

// In ru/conf.txt, [symbols] keys are a character or a 0x number, and the first value given for a
// key wins; 0x0 and 0x10000 both land on key 0. [letters] sets readings keyed by the first
// character, so "жук" sets ж; [names] sets names, including capitals such as Q. Other sections are
// ignored, and Belarusian keeps its defaults.
TEST_F(LanguageTest, ConfFilesOverrideNamesReadingsAndSymbols)
{
    configure(russian, {{"ru/conf.txt", "[symbols]\n"
                                        "0x2C = \" запятушка \"\n"
                                        "~ = тильдочка\n"
                                        "☃ = снеговик\n"
                                        "~ = second value is ignored\n"
                                        "0x0 = zero is no key, so the key is 0\n"
                                        "0x10000 = too large, so the key is 0\n"
                                        "[letters]\n"
                                        "жук = \"жж\"\n"
                                        "q = \"\"\n"
                                        "[names]\n"
                                        "0x0431 = \"бе\n"
                                        "Q = \"ку\"\n"
                                        "[other]\n"
                                        "д = ignored\n"}});
    EXPECT_EQ(textOf(russian.SymbolName(L',', 0)), L" запятушка ");
    EXPECT_EQ(textOf(russian.SymbolName(L'~', 0)), L"тильдочка");
    EXPECT_EQ(textOf(russian.SymbolName(0x2603, 0)), L"снеговик");
    EXPECT_EQ(textOf(russian.SymbolName(L'0', 0)), L" ноль ");
    EXPECT_TRUE(russian.IsNamedSymbol(0x2603));
    // Enclosing quotes are dropped only when something stays between them: "жж" loses its quotes,
    // while "\"\"" and the lone opening quote before бе are kept as written.
    EXPECT_EQ(textOf(russian.LetterReading(L'ж')), L"жж");
    EXPECT_EQ(textOf(russian.LetterReading(L'q')), L"\"\"");
    EXPECT_EQ(textOf(russian.LetterName(L'б')), L"\"бе");
    EXPECT_EQ(textOf(russian.LetterName(L'Q')), L"ку");
    EXPECT_EQ(textOf(russian.LetterName(L'д')), L"дэ");
    // The other language keeps its tables.
    EXPECT_EQ(textOf(belarusian.SymbolName(L',', 0)), L"(none)");
}

// Configuring twice still leaves two dictionary entries, so the second Configure does not add to
// the first one's. Only be/ files reach the Belarusian language, Apply returns the number of
// replacements it made, and with the log on, "Language::OnOption" appears among the messages.
TEST_F(LanguageTest, ConfigureReadsTheDictionaryAfresh)
{
    log.SetEnabled(true);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"be/dictionary.txt", "кот = кошка\nсабака = сабачка\n"},
        {"be/conf.txt", "[names]\nб = бэ-бэ\n"},
        {"ru/dictionary.txt", "пёс = собака\n"},
    };
    configure(belarusian, files);
    configure(belarusian, files);
    EXPECT_EQ(belarusian.GetDictionary().Count(), 2u);
    EXPECT_EQ(textOf(belarusian.LetterName(L'б')), L"бэ-бэ");
    std::wstring text = L"кот і сабака";
    EXPECT_EQ(belarusian.GetDictionary().Apply(text), 2u);
    EXPECT_EQ(text, L"кошка і сабачка");
    const std::vector<std::string> messages = test::LogMessages(log.GetPath());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Language::OnOption"), messages.end());
}

// MapChars lowercases Cyrillic, Latin and Greek capitals alike, including letters outside Russian
// such as Ѐ, Ђ and Ґ, and leaves digits and symbols as they are.
TEST_F(LanguageTest, MapCharsLowerCasesEveryCharacter)
{
    std::wstring text = L"ЁЖ АБВ ЯЪ ЀЂЏ ІЎҐ QÀΣ 7#";
    russian.MapChars(text);
    EXPECT_EQ(text, L"ёж абв яъ ѐђџ іўґ qàσ 7#");
}

// HasVowel is true when any character is in the shared vowel string, so "сь" counts through ь and
// "crab" through a; IsOneLetterWord accepts each character of the one-letter-word string.
TEST_F(LanguageTest, VowelsAndOneLetterWords)
{
    for (const wchar_t* word : {L"кот", L"сь", L"ёж", L"ї", L"crab", L"бєг"})
        EXPECT_TRUE(russian.HasVowel(word)) << platform::WideToUtf8(word);
    for (const wchar_t* word : {L"фсб", L"ъ", L"cnn", L"y", L"", L"ж+"})
        EXPECT_FALSE(belarusian.HasVowel(word)) << platform::WideToUtf8(word);
    for (const wchar_t c : std::wstring(L"бвксзиіўa"))
        EXPECT_TRUE(russian.IsOneLetterWord(c)) << utf8(c);
    for (const wchar_t c : std::wstring(L"аoуяжd"))
        EXPECT_FALSE(belarusian.IsOneLetterWord(c)) << utf8(c);
}

// 0 and 10^15 both give empty text; the largest number spelled here is 999999999999999. The words
// are joined with spacing that differs per language: Russian 4 is " четыре " and Belarusian 4 is "
// чатыры ". Before thousands the forms одна and две are used, and scale words agree with their
// count (тысяча, тысячи, тысяч; миллиона).
TEST_F(LanguageTest, NumberToWords)
{
    const struct
    {
        std::uint64_t n;
        const wchar_t* russian;
        const wchar_t* belarusian;
    } cases[] = {
        {0, L"", L""},
        {1, L" один ", L" адзін "},
        {4, L" четыре ", L"  чатыры "},
        {10, L" десять", L" дзесяць "},
        {19, L" девятнадцать", L" дзевятнаццаць "},
        {20, L" двадцать", L" дваццаць "},
        {21, L" двадцать один ", L" дваццаць  адзін "},
        {99, L"  девяносто девять ", L" дзевяноста  дзевяць "},
        {100, L" сто ", L" сто "},
        {115, L" сто  пятнадцать", L" сто  пятнаццаць "},
        {1000, L" одна тысяча ", L" адна тысяча "},
        {2021, L" две тысячи  двадцать один ", L" дзве тысячы  дваццаць  адзін "},
        {5000, L" пять  тысяч ", L" пяць  тысяч "},
        {11000, L" одиннадцать тысяч ", L" адзінаццаць  тысяч "},
        {21000, L" двадцать одна тысяча ", L" дваццаць  адна тысяча "},
        {112000, L" сто  двенадцать тысяч ", L" сто  дванаццаць  тысяч "},
        {1000000, L" один миллион ", L" адзін мільён "},
        {3000042, L" три миллиона  сорок два ", L" тры мільёны  сорак  два "},
        {1000000000, L" один миллиард ", L" адзін мільярд "},
        {2000000000000, L" два триллиона ", L" два трыльёны "},
        {999999999999999, L" девятьсот   девяносто девять  триллионов  девятьсот   девяносто девять  миллиардов "
                          L" девятьсот   девяносто девять  миллионов  девятьсот   девяносто девять  тысяч "
                          L" девятьсот   девяносто девять ",
         L" дзевяцьсот  дзевяноста  дзевяць  трыльёнаў  дзевяцьсот  дзевяноста  дзевяць  мільярдаў "
         L" дзевяцьсот  дзевяноста  дзевяць  мільёнаў  дзевяцьсот  дзевяноста  дзевяць  тысяч "
         L" дзевяцьсот  дзевяноста  дзевяць "},
        {1000000000000000, L"", L""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(russian.NumberToWords(c.n), c.russian) << c.n;
        EXPECT_EQ(belarusian.NumberToWords(c.n), c.belarusian) << c.n;
    }
}

// Each digit becomes its word, with space padding around each; empty input gives empty text.
TEST_F(LanguageTest, SpellDigits)
{
    EXPECT_EQ(russian.SpellDigits(L"2021"), L" два   ноль   два   один  ");
    EXPECT_EQ(belarusian.SpellDigits(L"07"), L" нуль   сем  ");
    EXPECT_EQ(russian.SpellDigits(L""), L"");
}

// Append adds the text when there is one and otherwise the character itself; in both cases &, <
// and > are written as &amp;, &lt; and &gt;. A present text replaces the character entirely, so
// '<' with "меньше" appends only the word.
TEST(LanguageAppend, CharactersSaidAsThemselvesAreSafeMarkup)
{
    const struct
    {
        Language::Text text;
        wchar_t c;
        const wchar_t* expected;
    } cases[] = {
        {std::wstring_view(L"плюс"), L'+', L"плюс"},
        {std::nullopt, L'ж', L"ж"},
        {std::nullopt, L'&', L"&amp;"},
        {std::nullopt, L'<', L"&lt;"},
        {std::nullopt, L'>', L"&gt;"},
        {std::wstring_view(L"меньше"), L'<', L"меньше"},
        // Texts of the language files are text too.
        {std::wstring_view(L"<b/> & co"), L'~', L"&lt;b/&gt; &amp; co"},
    };
    for (const auto& c : cases)
    {
        // The leading "[" checks that Append adds to the output rather than replacing it.
        std::wstring output = L"[";
        Language::Append(output, c.text, c.c);
        EXPECT_EQ(output, std::wstring(L"[") + c.expected) << static_cast<std::uint32_t>(c.c);
    }
}
