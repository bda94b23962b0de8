#include <sapi/character_loop.h>

#include <sapi/own_markup.h>
#include <sapi/platform/unicode.h>

#include <cstdint>
#include <utility>

namespace sapi {

namespace {

constexpr std::wstring_view kSentenceEnds = L".?!\u2026";

// Numbers from this one on are said digit by digit.
constexpr std::uint64_t kFirstSpelledNumber = 1000000000000000u;

// A letter next to one of these is inside a word, and read rather than named.
bool IsInWord(CharacterClass characterClass)
{
    return characterClass == CC_LETTER || characterClass == CC_STRESS_MARK;
}

}

// A full stop after a word of one letter marks an initial (А. С. Пушкин) or
// a short abbreviation (д. 5, т. е.), not the end of a sentence.
bool CharacterLoop::IsAbbreviationStop(std::wstring_view text, std::size_t pos)
{
    return text[pos] == L'.' && pos >= 1 && ClassOf(text[pos - 1]) == CC_LETTER &&
           (pos == 1 || ClassOf(text[pos - 2]) == CC_SEPARATOR);
}

// A letter right after a number and a hyphen is the ending of a written
// ordinal (5-й, 1990-х), which the engine reads with its number.
bool CharacterLoop::IsOrdinalEnding(std::wstring_view text, std::size_t pos) const
{
    return m_language.EngineReadsOrdinals() && pos >= 2 && text[pos - 1] == L'-' && text[pos - 2] >= L'0' &&
           text[pos - 2] <= L'9';
}

// The engine reads runs of ASCII digits in their context, in both
// languages; other scripts' digits are said by the front-end.
bool CharacterLoop::EngineReads(std::wstring_view digits)
{
    for (const wchar_t c : digits)
        if (c < L'0' || c > L'9')
            return false;
    return true;
}

CharacterLoop::CharacterLoop(const Language& language, int level, SentenceSink sink)
    : m_language(language), m_level(level), m_sink(std::move(sink))
{
}

bool CharacterLoop::Run(std::wstring_view text)
{
    m_singleCharacter = text.size() == 1;
    // Own markup leaves the class of the character before it in force.
    CharacterClass previous = CC_SEPARATOR;
    for (std::size_t pos = 0; pos < text.size();)
    {
        if (const std::size_t markup = OwnMarkupLengthAt(text, pos))
        {
            m_output.append(OwnMarkupContent(text, pos, markup));
            pos += markup;
            continue;
        }
        const CharacterClass current = ClassOf(text[pos]);
        if (!Handle(text, pos, current, previous))
            return false;
        previous = current;
        ++pos;
    }
    return true;
}

bool CharacterLoop::Flush() const
{
    const std::wstring_view sentence = TrimBlanks(m_output);
    return sentence.empty() || m_sink(std::wstring(sentence));
}

bool CharacterLoop::Handle(std::wstring_view text, std::size_t pos, CharacterClass current, CharacterClass previous)
{
    const wchar_t c = text[pos];
    const bool last = pos + 1 == text.size();
    const CharacterClass following = last ? CC_SEPARATOR : ClassOf(text[pos + 1]);
    switch (current)
    {
    case CC_LETTER:
        if (IsOrdinalEnding(text, pos))
            Append(m_language.LetterReading(c), c);
        else
            HandleLetter(c, !last && text[pos + 1] == L' ', previous, following);
        break;
    case CC_DIGIT:
        HandleDigit(c, following);
        break;
    case CC_SYMBOL:
        Append(m_language.SymbolName(c, m_level), c);
        if (kSentenceEnds.find(c) != std::wstring_view::npos && following == CC_SEPARATOR &&
            !IsAbbreviationStop(text, pos))
        {
            if (!Flush())
                return false;
            m_output.clear();
        }
        break;
    case CC_STRESS_MARK:
        if (previous == CC_LETTER)
            m_output.push_back(L'+');
        else
            Append(m_language.SymbolName(c, m_level), c);
        break;
    case CC_SEPARATOR:
        HandleSeparator(c);
        break;
    }
    return true;
}

void CharacterLoop::HandleLetter(wchar_t c, bool spaceFollows, CharacterClass previous, CharacterClass following)
{
    const bool oneLetterWord = previous == CC_SEPARATOR && spaceFollows && m_language.IsOneLetterWord(c);
    if (!m_singleCharacter && (oneLetterWord || IsInWord(previous) || IsInWord(following)))
        Append(m_language.LetterReading(c), c);
    else
        Append(m_language.LetterName(c), c);
}

void CharacterLoop::HandleDigit(wchar_t c, CharacterClass following)
{
    // Leading zeros are said one by one: 007 is "zero zero seven" (the
    // engine, where it reads the number, does the same).
    if (m_digits.empty() && platform::DigitValue(c) == 0 && !EngineReads(std::wstring_view(&c, 1)))
    {
        Append(m_language.SymbolName(c, kHighestSymbolLevel), c);
        return;
    }
    m_digits.push_back(c);
    if (following != CC_DIGIT)
    {
        m_output += SayDigits();
        m_digits.clear();
    }
}

std::wstring CharacterLoop::SayDigits() const
{
    if (EngineReads(m_digits))
        return m_digits;
    std::uint64_t number = 0;
    for (const wchar_t digit : m_digits)
    {
        number = number * 10 + static_cast<std::uint64_t>(platform::DigitValue(digit));
        if (number >= kFirstSpelledNumber)
            return m_language.SpellDigits(m_digits);
    }
    return m_language.NumberToWords(number);
}

void CharacterLoop::HandleSeparator(wchar_t c)
{
    if (m_singleCharacter)
        Append(m_language.SymbolName(c, kHighestSymbolLevel), c);
    else if (!m_output.empty() && m_output.back() != L' ')
        m_output.push_back(L' ');
    else
        m_output.push_back(c);
}

}
