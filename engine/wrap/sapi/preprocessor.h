#pragma once

#include <sapi/conf_reader.h>
#include <sapi/file_log.h>
#include <sapi/language.h>
#include <sapi/preprocessor_event_sink.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tts { namespace engine {
class AbbreviationDictionary;
} }

namespace sapi {

// Rewrites a text collected by the engine object into words the voice can
// say, in the current language: normalised and lower-cased (but for Roman
// numerals, which the engine reads in Russian), with the user
// dictionary applied, words without vowels spelled out, stress marks as
// stress markup, lone letters by their names, numbers as words and symbols
// by their names. The result goes to the sink sentence by sentence.
class Preprocessor
{
public:
    // Punctuation modes: symbols are named up to the mode's level.
    static constexpr int kSilentPunctuation = 0;
    static constexpr int kSpokenPunctuation = kHighestSymbolLevel;

    // The languages Engine::kRussian and Engine::kBelarusian with their
    // built-in tables; Russian is current.
    explicit Preprocessor(FileLog& log = FileLog::Instance());

    // Reads the files of every language (Language::Configure).
    void Configure(ConfReader& reader);

    void SetLanguage(int language) { m_language = language; }
    int GetLanguage() const { return m_language; }
    void SetPunctuationMode(int mode) { m_punctuationMode = mode; }
    int GetPunctuationMode() const { return m_punctuationMode; }

    // The settings of a language; std::out_of_range for an unknown one.
    Language& GetLanguageSettings(int language) const { return *m_languages.at(language); }

    // The engine's abbreviation table of the current language, which the
    // engine expands: the texts keep them as written and do not end a
    // sentence at their full stops. Without one (null) only the full stop
    // after a word of one letter ends nothing.
    void SetAbbreviations(boost::shared_ptr<const tts::engine::AbbreviationDictionary> table)
    {
        m_abbreviations = std::move(table);
    }

    // Rewrites `text` and hands it to `sink` sentence by sentence as engine
    // markup, until the sink refuses. `text` is read as characters, apart
    // from the front-end's own markup in it (own_markup.h). An unknown
    // current language throws std::out_of_range.
    void Process(const std::wstring& text, IPreprocessorEventSink& sink);

private:
    // NFKC, except for the characters the language names as symbols: they
    // are to be read by their names, which normalisation would lose (№
    // would become "No", … three full stops).
    static std::wstring Normalise(std::wstring_view text, const Language& language);
    // Spelling or stress markup for every word, own markup left as it is.
    static std::wstring RewriteWords(const std::wstring& text, const Language& language);
    static std::wstring RewriteWord(std::wstring_view word, const Language& language);
    static std::wstring Spell(std::wstring_view word, const Language& language);
    // Whether a word is a Roman numeral the engine reads: well-formed, in
    // upper case, in a language whose numbers the engine reads; of one
    // letter only I, V or X (a lone C is more often Celsius, an initial).
    static bool IsEngineRomanNumeral(std::wstring_view word, const Language& language);
    // Puts back the upper case of the Roman numerals of `original` into
    // `mapped`, its lower-cased copy.
    static void KeepRomanNumerals(std::wstring_view original, std::wstring& mapped, const Language& language);
    static std::wstring MarkStress(std::wstring_view word);

    FileLog& m_log;
    int m_language = Engine::kRussian;
    int m_punctuationMode = kSilentPunctuation;
    std::map<int, std::shared_ptr<Language>> m_languages;
    boost::shared_ptr<const tts::engine::AbbreviationDictionary> m_abbreviations;
};

}
