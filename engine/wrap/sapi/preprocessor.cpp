/*
 * Turns a raw text into sentences for the engine. Process blanks NULs and trims the text, applies
 * NFKC everywhere but the language's named symbols, and marks abbreviations. It then maps
 * characters through the language while keeping upper-case Roman numerals, applies the user
 * dictionary outside own markup, and rewrites each word by spelling it or turning its stress marks
 * into stress markup. A CharacterLoop then hands the result to the sink sentence by sentence.
 * m_languages holds each language's settings by id, and m_language picks the one in use.
 */
#include <sapi/preprocessor.h>

#include <sapi/abbreviation_marker.h>
#include <sapi/character_class.h>
#include <sapi/character_loop.h>
#include <sapi/own_markup.h>
#include <sapi/platform/unicode.h>

#include <base/string/roman_numeral.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace sapi {

namespace {

// A one-character word without a vowel is never spelled; it goes to MarkStress instead.
constexpr std::size_t kShortestSpelledWord = 2;
// The Roman numerals of one letter that are read as numerals.
constexpr std::wstring_view kOneLetterRomanNumerals = L"IVX";

}

Preprocessor::Preprocessor(FileLog& log) : m_log(log)
{
    m_languages[Engine::kRussian] = std::make_shared<Language>(&kRussianLanguageData, log);
    m_languages[Engine::kBelarusian] = std::make_shared<Language>(&kBelarusianLanguageData, log);
}

void Preprocessor::Configure(ConfReader& reader)
{
    for (const auto& language : m_languages)
        language.second->Configure(reader);
}

void Preprocessor::Process(const std::wstring& text, IPreprocessorEventSink& sink)
{
    // The engine reads a text only up to its first NUL, so a NUL (a
    // separator like a space) would cut off the rest of the sentence.
    std::wstring blanked = text;
    std::replace(blanked.begin(), blanked.end(), L'\0', L' ');
    const std::wstring_view trimmed = TrimBlanks(blanked);
    if (trimmed.empty())
        return;

    Language& language = GetLanguageSettings(m_language);
    std::wstring prepared = Normalise(trimmed, language);
    // A single character is said whatever it is, so every symbol is named.
    const bool singleCharacter = prepared.size() == 1;
    if (m_abbreviations && !singleCharacter)
        prepared = MarkAbbreviations(prepared, *m_abbreviations);
    // KeepRomanNumerals indexes prepared by positions in written, so this step relies on MapChars
    // keeping every character at its position.
    const std::wstring written = prepared;
    language.MapChars(prepared);
    KeepRomanNumerals(written, prepared, language);
    if (!singleCharacter)
    {
        // Own markup (bookmarks) is no text for the dictionary to change.
        prepared = RewriteText(prepared, [&language](std::wstring piece) {
            language.GetDictionary().Apply(piece);
            return piece;
        });
        prepared = RewriteWords(prepared, language);
    }

    // With a single character the spoken level applies, so a lone "+" is named even in silent
    // mode.
    const int level = singleCharacter ? kSpokenPunctuation : m_punctuationMode;
    CharacterLoop loop(language, level, [this, &sink](const std::wstring& sentence) { return sink.OnText(*this, sentence); });
    // When Run returns false, Flush and the closing log line are skipped.
    if (!loop.Run(prepared))
        return;
    loop.Flush();
    m_log.Write(L"end process, last: %s", loop.GetOutput());
}

std::wstring Preprocessor::Normalise(std::wstring_view text, const Language& language)
{
    std::wstring normalised;
    normalised.reserve(text.size());
    std::size_t start = 0;
    // pos runs up to text.size() so the part after the last named symbol is also normalised; "a№b"
    // with № named gives NFKC("a") + "№" + NFKC("b").
    for (std::size_t pos = 0; pos <= text.size(); ++pos)
    {
        if (pos < text.size() && !language.IsNamedSymbol(text[pos]))
            continue;
        normalised += platform::ToNfkc(text.substr(start, pos - start));
        if (pos < text.size())
            normalised.push_back(text[pos]);
        start = pos + 1;
    }
    return normalised;
}

std::wstring Preprocessor::RewriteWords(const std::wstring& text, const Language& language)
{
    std::wstring rewritten;
    rewritten.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
    {
        // Own markup is copied whole, so its contents never reach RewriteWord.
        if (const std::size_t markup = OwnMarkupLengthAt(text, pos))
        {
            rewritten.append(text, pos, markup);
            pos += markup;
        }
        else if (IsWordCharacter(text[pos]))
        {
            // A word is the longest run of word characters starting at pos.
            const auto wordEnd = std::find_if_not(text.begin() + pos, text.end(), IsWordCharacter);
            const std::size_t length = static_cast<std::size_t>(wordEnd - text.begin()) - pos;
            rewritten += RewriteWord(std::wstring_view(text).substr(pos, length), language);
            pos += length;
        }
        else
        {
            rewritten.push_back(text[pos++]);
        }
    }
    return rewritten;
}

bool Preprocessor::IsEngineRomanNumeral(std::wstring_view word, const Language& language)
{
    // A single letter other than I, V or X is refused before any parsing.
    if (!language.EngineReadsOrdinals() || word.empty() ||
        (word.size() == 1 && kOneLetterRomanNumerals.find(word[0]) == std::wstring_view::npos))
        return false;
    std::string narrow;
    for (const wchar_t c : word)
    {
        // Only ASCII upper-case letters pass, so lower-case or Cyrillic look-alikes are never
        // numerals.
        if (c < L'A' || c > L'Z')
            return false;
        narrow.push_back(static_cast<char>(c));
    }
    // A non-zero value from romanNumeralValue is taken as a well-formed numeral.
    return tts::engine::romanNumeralValue(narrow) != 0;
}

void Preprocessor::KeepRomanNumerals(std::wstring_view original, std::wstring& mapped, const Language& language)
{
    for (std::size_t pos = 0; pos < original.size();)
    {
        const auto wordEnd = std::find_if_not(original.begin() + pos, original.end(), IsWordCharacter);
        const std::size_t length = static_cast<std::size_t>(wordEnd - original.begin()) - pos;
        if (IsEngineRomanNumeral(original.substr(pos, length), language))
            mapped.replace(pos, length, original.substr(pos, length));
        // A non-word character gives length 0 and is skipped one at a time; in "XII век", "XII" is
        // restored at 0, and pos then moves from 3 past the space.
        pos += std::max<std::size_t>(length, 1);
    }
}

std::wstring Preprocessor::RewriteWord(std::wstring_view word, const Language& language)
{
    if (IsEngineRomanNumeral(word, language))
        return std::wstring(word);
    // Marks with no letter to stress are signs: "2+2" is "two plus two".
    if (std::all_of(word.begin(), word.end(), IsStressMark))
        return std::wstring(word);
    std::wstring mapped(word);
    language.MapChars(mapped);
    // Vowels are checked in the mapped form, but the original word is what gets spelled.
    if (word.size() >= kShortestSpelledWord && !language.HasVowel(mapped))
        return Spell(word, language);
    return MarkStress(word);
}

std::wstring Preprocessor::Spell(std::wstring_view word, const Language& language)
{
    std::wstring spelled;
    for (const wchar_t c : word)
    {
        // Each letter is followed by a space, so a spelled word always ends in one.
        spelled += Language::TextOr(language.LetterName(c), c);
        spelled.push_back(L' ');
    }
    return spelled;
}

std::wstring Preprocessor::MarkStress(std::wstring_view word)
{
    const auto firstMark = std::find_if(word.begin(), word.end(), IsStressMark);
    if (firstMark == word.end())
        return std::wstring(word);
    std::wstring bare;
    std::remove_copy_if(word.begin(), word.end(), std::back_inserter(bare), IsStressMark);
    // A mark at the very start has no letter before it, so the bare word is returned without
    // markup.
    if (firstMark == word.begin())
        return bare;
    // The mark follows the stressed letter.
    const std::size_t stressed = static_cast<std::size_t>(firstMark - word.begin()) - 1;
    return OwnMarkup(L"<stress pos=\"" + std::to_wstring(stressed) + L"\">") + bare + OwnMarkup(L"</stress>");
}

}
