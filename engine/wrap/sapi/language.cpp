/*
 * Implements a language's vocabulary. Configure fills the user dictionary and the three override
 * maps from the language's files. Each lookup checks its override map first, then the built-in
 * tables, picking each row's text by the language's column. NumberToWords builds number words
 * recursively, choosing each scale word's form from the last digits of its count. The Text results
 * are views into the override maps or the static tables, not copies.
 */
#include <sapi/language.h>

#include <sapi/own_markup.h>
#include <sapi/platform/path.h>
#include <sapi/platform/unicode.h>
#include <sapi/platform/wide_string.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace sapi {

namespace {

constexpr const char kSourceFile[] = "engine/wrap/sapi/language.cpp";
constexpr const char kConfigureFunction[] = "Language::Configure";
constexpr unsigned kDictionaryLine = 51;
constexpr unsigned kConfLine = 56;

constexpr std::string_view kNumberPrefix = "0x";
constexpr unsigned long kLargestKey = 0xFFFF;
constexpr char kQuote = '"';

constexpr std::uint64_t kThousand = 1000;
constexpr std::uint64_t kHundred = 100;
constexpr std::uint64_t kTen = 10;

std::wstring FileOfLanguage(const LanguageData& data, const wchar_t* fileName)
{
    return data.code + std::wstring(1, platform::kPathSeparator) + fileName;
}

// The character that an option names: the number of an option such as
// 0x2116 when it is 1..0xFFFF, else the option's first character.
wchar_t KeyOfOption(const std::string& option)
{
    // The size check requires at least one character after "0x". Example: "0x2116" yields 0x2116,
    // while "0x0" and "0xZZ" give 0, fail the range test and fall back to the first character '0'.
    if (option.size() > kNumberPrefix.size() && option.compare(0, kNumberPrefix.size(), kNumberPrefix) == 0)
    {
        const unsigned long number = std::strtoul(option.c_str(), nullptr, 16);
        if (number >= 1 && number <= kLargestKey)
            return static_cast<wchar_t>(number);
    }
    // OnOption only calls this for a non-empty option, and the first character of its wide form is
    // taken.
    return platform::Utf8ToWide(option).front();
}

std::string Unquoted(const std::string& value)
{
    // A value must be longer than 2 characters: "\"\"" stays as two quote characters and does not
    // become empty.
    if (value.size() > 2 && value.front() == kQuote && value.back() == kQuote)
        return value.substr(1, value.size() - 2);
    return value;
}

}

// m_data is the first member and is bound through CheckedData, so a null record throws before any
// other member is built.
Language::Language(const LanguageData* data, FileLog& log) : m_data(CheckedData(data)), m_log(log), m_dictionary(log)
{
}

void Language::Append(std::wstring& output, const Text& text, wchar_t c)
{
    AppendEscaped(output, TextOr(text, c));
}

std::wstring Language::TextOr(const Text& text, wchar_t c)
{
    // An empty but present text stays empty; only a missing text falls back to c.
    return text ? std::wstring(*text) : std::wstring(1, c);
}

const LanguageData& Language::CheckedData(const LanguageData* data)
{
    if (!data)
        throw std::invalid_argument("Illegal lang data (null).");
    return *data;
}

void Language::Configure(ConfReader& reader)
{
    try
    {
        // Only the dictionary is cleared. The override maps keep their entries across Configure
        // calls, and emplace keeps the first text, so a second Configure cannot replace them.
        m_dictionary.Clear();
        reader.Read(FileOfLanguage(m_data, L"dictionary.txt"), m_dictionary);
    }
    catch (const std::exception& error)
    {
        m_log.WriteError(kSourceFile, kConfigureFunction, kDictionaryLine, error.what());
    }
    try
    {
        reader.Read(FileOfLanguage(m_data, L"conf.txt"), *this);
    }
    catch (const std::exception& error)
    {
        m_log.WriteError(kSourceFile, kConfigureFunction, kConfLine, error.what());
    }
}

bool Language::OnOption(ConfReader& reader)
{
    m_log.Write(L"%S", "Language::OnOption");
    const std::string& option = reader.GetOption();
    Overrides* overrides = OverridesOfSection(reader.GetSection());
    if (overrides && !option.empty())
        overrides->emplace(KeyOfOption(option), platform::Utf8ToWide(Unquoted(reader.GetValue())));
    return true;
}

Language::Overrides* Language::OverridesOfSection(const std::string& section)
{
    if (section == "symbols")
        return &m_symbolNames;
    if (section == "letters")
        return &m_letterReadings;
    if (section == "names")
        return &m_letterNames;
    return nullptr;
}

Language::Text Language::Find(const Overrides& overrides, wchar_t c)
{
    const auto found = overrides.find(c);
    if (found == overrides.end())
        return std::nullopt;
    return std::wstring_view(found->second);
}

const LetterTexts* Language::BuiltInLetter(wchar_t c) const
{
    // The offset from the table's first letter is the row index: U+0431 gives row 1. Capitals lie
    // outside both ranges and get nullptr.
    if (c >= kFirstCyrillicLetter && c < kFirstCyrillicLetter + static_cast<wchar_t>(kCyrillicLetterCount))
        return &kCyrillicLetters[c - kFirstCyrillicLetter].texts[m_data.column];
    if (c >= L'a' && c < L'a' + static_cast<wchar_t>(kLatinLetterCount))
        return &kLatinLetters[c - L'a'].texts[m_data.column];
    return nullptr;
}

const SpecialLetter* Language::FindSpecialLetter(wchar_t c) const
{
    const SpecialLetter* end = m_data.specialLetters + m_data.specialLetterCount;
    // A linear search over the record's special letters; the first letter that matches either case
    // wins.
    const SpecialLetter* found =
        std::find_if(m_data.specialLetters, end, [c](const SpecialLetter& letter) { return letter.upper == c || letter.lower == c; });
    return found == end ? nullptr : found;
}

Language::Text Language::LetterName(wchar_t c) const
{
    // Order of lookup: the conf.txt name, then the built-in name, then the special letter. A
    // built-in row whose name is null falls through to the special letters. LetterReading follows
    // the same order with readings.
    if (const Text name = Find(m_letterNames, c))
        return name;
    const LetterTexts* letter = BuiltInLetter(c);
    if (letter && letter->name)
        return letter->name;
    if (const SpecialLetter* special = FindSpecialLetter(c))
        return special->name;
    return std::nullopt;
}

Language::Text Language::LetterReading(wchar_t c) const
{
    if (const Text reading = Find(m_letterReadings, c))
        return reading;
    const LetterTexts* letter = BuiltInLetter(c);
    if (letter && letter->reading)
        return letter->reading;
    if (const SpecialLetter* special = FindSpecialLetter(c))
        return special->reading;
    return std::nullopt;
}

Language::Text Language::SymbolName(wchar_t c, int level) const
{
    // Digits come first, so every level names them and m_symbolNames cannot override them.
    // DigitValue must give 0..9 here, because it indexes kNumberWords.
    const int digit = platform::DigitValue(c);
    if (digit >= 0)
        return kNumberWords[digit].digit[m_data.column];
    if (const Text name = Find(m_symbolNames, c))
        return name;
    const SymbolRow* end = kSymbols + kSymbolCount;
    const SymbolRow* symbol = std::find_if(kSymbols, end, [c](const SymbolRow& row) { return row.symbol == c; });
    // Overrides ignore the level. A table symbol of level 2 is named when level is 2 or 3, but not
    // when it is 1.
    if (symbol != end && level >= symbol->level)
        return symbol->names[m_data.column];
    return std::nullopt;
}

bool Language::IsNamedSymbol(wchar_t c) const
{
    // Unlike SymbolName, this ignores the level, and it counts a digit only when the table or an
    // override lists it.
    return m_symbolNames.count(c) != 0
        || std::any_of(kSymbols, kSymbols + kSymbolCount, [c](const SymbolRow& row) { return row.symbol == c; });
}

void Language::MapChars(std::wstring& text) const
{
    std::transform(text.begin(), text.end(), text.begin(), platform::ToLower);
}

bool Language::EngineReadsOrdinals() const
{
    // Decided by the language code, not by the column.
    return std::wstring_view(m_data.code) == L"ru";
}

bool Language::HasVowel(std::wstring_view word) const
{
    // The vowel string is used as a set of characters, so one vowel anywhere is enough.
    return word.find_first_of(m_data.vowels) != std::wstring_view::npos;
}

bool Language::IsOneLetterWord(wchar_t c) const
{
    return std::wstring_view(m_data.oneLetterWords).find(c) != std::wstring_view::npos;
}

std::wstring Language::NumberToWords(std::uint64_t n) const
{
    const int column = m_data.column;
    std::wstring words;
    for (const NumberScale& scale : kNumberScales)
    {
        // A scale is used only when n holds 1..999 of it. At 10^15 or more no scale matches and
        // nothing below does either, so the result is "".
        if (n < scale.scale || n >= kThousand * scale.scale)
            continue;
        const std::uint64_t count = n / scale.scale;
        const std::uint64_t lastDigit = count % kTen;
        const bool teen = count % kHundred >= 10 && count % kHundred <= 19;
        // Forms 1..4 say the last digit themselves.
        const std::uint64_t form = teen || lastDigit == 0 || lastDigit >= 5 ? 0 : lastDigit;
        // Forms 1..4 already say their last digit, so only count - form is said here: 21 says 20
        // and then form 1. A count of 1 equals its form and says nothing here; a count of 5 says 5
        // and then form 0.
        if (count != form)
            words += NumberToWords(count - form);
        words += scale.forms[column][form];
        n %= scale.scale;
    }
    // After the scales n is below 1000.
    if (n >= kHundred && n < kThousand)
    {
        words += kNumberWords[n / kHundred].hundreds[column];
        n %= kHundred;
    }
    if (n >= 20 && n < kHundred)
    {
        words += kNumberWords[n / kTen].tens[column];
        n %= kTen;
    }
    // The teens have their own words: 15 takes the teen entry of row 5.
    if (n >= 10 && n <= 19)
        words += kNumberWords[n % kTen].teen[column];
    else if (n >= 1 && n <= 9)
        words += kNumberWords[n].digit[column];
    return words;
}

std::wstring Language::SpellDigits(std::wstring_view digits) const
{
    std::wstring words;
    for (const wchar_t c : digits)
    {
        const int digit = platform::DigitValue(c);
        // Characters that are not digits are skipped, and a space also follows the last word.
        if (digit >= 0)
            words.append(kNumberWords[digit].digit[m_data.column]).push_back(L' ');
    }
    return words;
}

}
