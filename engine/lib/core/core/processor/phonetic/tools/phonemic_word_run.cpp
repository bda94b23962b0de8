/*
 * Collects the phonemic word tokens between two bounds, keeps their letters lower-cased as code
 * points, and answers letter lookups with 0 outside any word.
 */
#include <core/processor/phonetic/tools/phonemic_word_run.h>

#include <base/string/symbol_tools.h>
#include <core/data/tools/token_walk.h>

namespace tts { namespace engine {

PhonemicWordRun::PhonemicWordRun(TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right)
{
    forEachToken<PhonemicWordToken>(
        list,
        [&](const TokenPtr<PhonemicWordToken>& word) {
            std::u32string letters = word->getValue().toCodePoints();
            for (char32_t& letter : letters)
                letter = symbol::toLower(letter);
            m_words.push_back(Word{word, std::move(letters)});
        },
        left, right);
}

std::size_t PhonemicWordRun::length(std::size_t word) const
{
    return word < m_words.size() ? m_words[word].letters.size() : 0;
}

CodePoint PhonemicWordRun::letter(std::size_t word, std::size_t index) const
{
    // An out-of-range word has length 0, so every index fails this check; lastLetter of an empty
    // word passes a wrapped-around huge index and also gets 0.
    return index < length(word) ? m_words[word].letters[index] : 0;
}

} }
