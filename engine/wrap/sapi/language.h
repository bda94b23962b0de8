#pragma once

#include <sapi/conf_reader.h>
#include <sapi/dictionary.h>
#include <sapi/file_log.h>
#include <sapi/language_data.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sapi {

// The vocabulary of one language for the text preprocessing: letter names
// and readings, number words and symbol names from the language's built-in
// record, the overrides of its conf.txt files, and its user dictionary.
class Language : public ConfReader::IEventSink
{
public:
    // A text of the vocabulary, or nothing when the language has none.
    using Text = std::optional<std::wstring_view>;

    // Appends `text` to `output`, or `c` itself when the lookup found nothing.
    // The output goes to the engine as markup and this is text (the
    // language files' texts included), so "&", "<" and ">" are written as
    // their entities: raw, they would be taken for markup, or make the
    // whole sentence unreadable markup that the engine drops.
    static void Append(std::wstring& output, const Text& text, wchar_t c);

    // `text`, or `c` itself when the lookup found nothing.
    static std::wstring TextOr(const Text& text, wchar_t c);

    // Throws std::invalid_argument "Illegal lang data (null)." for a null record.
    explicit Language(const LanguageData* data, FileLog& log = FileLog::Instance());

    // Reads the language's dictionary.txt files into the emptied user
    // dictionary, then its conf.txt files with this object as the sink. A
    // failure of either step is logged, and the other still runs.
    void Configure(ConfReader& reader);

    // One override of a conf.txt: sections "symbols", "letters" and "names".
    // The key is the option's first character, or the character numbered by
    // an option such as 0x2116; the value loses one pair of surrounding
    // double quotes. A character already overridden keeps its first text.
    bool OnOption(ConfReader& reader) override;

    const LanguageData& GetData() const { return m_data; }
    Dictionary& GetDictionary() { return m_dictionary; }

    // What a letter is called when it stands alone or is spelled out.
    Text LetterName(wchar_t c) const;
    // How a letter is read inside a word.
    Text LetterReading(wchar_t c) const;
    // A digit's word; otherwise the symbol's name when it is overridden, or
    // when the table has it at a level not above `level`.
    Text SymbolName(wchar_t c, int level) const;
    // The symbol has a name at some level, or an override.
    bool IsNamedSymbol(wchar_t c) const;

    // Lower-cases every character.
    void MapChars(std::wstring& text) const;
    bool HasVowel(std::wstring_view word) const;
    bool IsOneLetterWord(wchar_t c) const;
    // The engine reads this language's written ordinals (5-й) and Roman
    // numerals: Russian.
    bool EngineReadsOrdinals() const;

    // The words of 1 <= n < 10^15; "" for 0 and for larger numbers.
    std::wstring NumberToWords(std::uint64_t n) const;
    // Every digit's word, each followed by a space.
    std::wstring SpellDigits(std::wstring_view digits) const;

private:
    using Overrides = std::map<wchar_t, std::wstring>;

    static const LanguageData& CheckedData(const LanguageData* data);
    static Text Find(const Overrides& overrides, wchar_t c);
    // The built-in texts of a letter of tables U+0430..U+045F and a..z.
    const LetterTexts* BuiltInLetter(wchar_t c) const;
    const SpecialLetter* FindSpecialLetter(wchar_t c) const;
    Overrides* OverridesOfSection(const std::string& section);

    const LanguageData& m_data;
    FileLog& m_log;
    Overrides m_symbolNames;
    Overrides m_letterReadings;
    Overrides m_letterNames;
    Dictionary m_dictionary;
};

}
