#pragma once

#include <base/string/string.h>
#include <base/tts_lang.h>
#include <base/type/index_position.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tts { namespace engine {

// A word as letters, with the indexes of its vowels in the language, for
// the stress rules that count letters. Indexes are code points from the
// left, as stress positions are.
class WordLetters
{
public:
    WordLetters(TtsLang language, const String& word);

    std::size_t length() const { return m_letters.size(); }
    CodePoint at(std::size_t index) const { return m_letters[index]; }
    bool isVowelAt(std::size_t index) const;

    // The vowel indexes, left to right.
    const std::vector<std::size_t>& vowels() const { return m_vowels; }

    // Where the first / the last occurrence of the letter or the text
    // begins; unset when there is none.
    IndexPosition find(char32_t letter) const;
    IndexPosition find(const char32_t* text) const;
    IndexPosition findLast(const char32_t* text) const;

    // The first vowel at or after the index / the nearest vowel before it;
    // unset when there is none.
    IndexPosition vowelFrom(std::size_t index) const;
    IndexPosition vowelBefore(std::size_t index) const;

private:
    std::u32string m_letters;
    std::vector<std::size_t> m_vowels;
};

} }
