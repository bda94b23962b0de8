/*
 * Holds a word's code points together with the indices of its vowels for one language. It answers
 * letter, substring and nearest-vowel queries as IndexPosition values, which are unset when
 * nothing is found.
 */
#include <core/processor/linguistic/tools/word_letters.h>

#include <base/string/symbol_tools.h>

#include <algorithm>

namespace tts { namespace engine {

namespace {

IndexPosition positionOf(std::size_t index)
{
    // std::u32string::npos, the standard "not found" result, becomes an unset position.
    return index == std::u32string::npos ? IndexPosition() : IndexPosition(index);
}

}

WordLetters::WordLetters(TtsLang language, const String& word) : m_letters(word.toCodePoints())
{
    // Indices are pushed in increasing order, so m_vowels stays sorted. The binary searches below
    // rely on that.
    for (std::size_t i = 0; i < m_letters.size(); ++i)
        if (symbol::isVowel(language, m_letters[i]))
            m_vowels.push_back(i);
}

bool WordLetters::isVowelAt(std::size_t index) const
{
    return std::binary_search(m_vowels.begin(), m_vowels.end(), index);
}

IndexPosition WordLetters::find(char32_t letter) const
{
    return positionOf(m_letters.find(letter));
}

IndexPosition WordLetters::find(const char32_t* text) const
{
    return positionOf(m_letters.find(text));
}

IndexPosition WordLetters::findLast(const char32_t* text) const
{
    return positionOf(m_letters.rfind(text));
}

IndexPosition WordLetters::vowelFrom(std::size_t index) const
{
    // This finds the first vowel at or after index. With vowels at 1, 3 and 5, vowelFrom(3) gives
    // 3 and vowelFrom(6) is unset.
    const auto vowel = std::lower_bound(m_vowels.begin(), m_vowels.end(), index);
    return vowel == m_vowels.end() ? IndexPosition() : IndexPosition(*vowel);
}

IndexPosition WordLetters::vowelBefore(std::size_t index) const
{
    // This finds the last vowel strictly before index. With vowels at 1, 3 and 5, vowelBefore(3)
    // gives 1 and vowelBefore(1) is unset.
    const auto vowel = std::lower_bound(m_vowels.begin(), m_vowels.end(), index);
    return vowel == m_vowels.begin() ? IndexPosition() : IndexPosition(*(vowel - 1));
}

} }
