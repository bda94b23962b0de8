#pragma once

#include <sapi/character_class.h>
#include <sapi/language.h>

#include <functional>
#include <string>
#include <string_view>

namespace sapi {

// The last step of the text preprocessing: letters, digits, symbols, stress
// marks and blanks of a text become what the voice is to say, and the text
// is cut into sentences after ".", "?", "!" and "…" before a blank. The
// output is engine markup: the front-end's own markup (own_markup.h) is
// written as it stands, everything else as characters.
class CharacterLoop
{
public:
    // Takes a finished sentence, trimmed and not empty; false stops the loop.
    using SentenceSink = std::function<bool(const std::wstring& sentence)>;

    // Symbols are named up to `level`.
    CharacterLoop(const Language& language, int level, SentenceSink sink);

    // Runs over `text`; false when the sink refused a sentence. What follows
    // the last sentence is kept as the output.
    bool Run(std::wstring_view text);

    // What was made after the last sentence handed over.
    const std::wstring& GetOutput() const { return m_output; }

    // Hands the output, trimmed, to the sink unless it is blank; false when
    // the sink refused it.
    bool Flush() const;

    // The engine reads these digits itself (runs of ASCII digits); the
    // front-end says other scripts' digits.
    static bool EngineReads(std::wstring_view digits);

private:
    bool Handle(std::wstring_view text, std::size_t pos, CharacterClass current, CharacterClass previous);
    void HandleLetter(wchar_t c, bool spaceFollows, CharacterClass previous, CharacterClass following);
    void HandleDigit(wchar_t c, CharacterClass following);
    void HandleSeparator(wchar_t c);
    void Append(const Language::Text& text, wchar_t c) { Language::Append(m_output, text, c); }
    std::wstring SayDigits() const;
    static bool IsAbbreviationStop(std::wstring_view text, std::size_t pos);
    bool IsOrdinalEnding(std::wstring_view text, std::size_t pos) const;

    const Language& m_language;
    const int m_level;
    const SentenceSink m_sink;
    bool m_singleCharacter = false;
    std::wstring m_output;
    std::wstring m_digits;
};

}
