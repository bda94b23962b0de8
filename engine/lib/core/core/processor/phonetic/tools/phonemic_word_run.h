#pragma once

#include <base/string/string.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token_list.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tts { namespace engine {

// The phonemic words of one span of the list (an accent group, a phrase), in
// order, each with its letters lower-cased, so that the letter-to-phoneme
// converters can look at a letter's neighbours across the words of the span.
// Words are addressed by their index in the span and letters by their index
// in the word; a word or letter out of range reads as the letter 0 ("no
// letter"), so index - 1 of the first word is simply out of range.
class PhonemicWordRun
{
public:
    // The PhonemicWordTokens strictly between the bounds.
    PhonemicWordRun(TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right);

    std::size_t size() const { return m_words.size(); }
    const TokenPtr<PhonemicWordToken>& token(std::size_t word) const { return m_words[word].token; }
    // The number of letters of a word; 0 out of range.
    std::size_t length(std::size_t word) const;

    CodePoint letter(std::size_t word, std::size_t index) const;
    CodePoint firstLetter(std::size_t word) const { return letter(word, 0); }
    CodePoint lastLetter(std::size_t word) const { return letter(word, length(word) - 1); }

private:
    struct Word
    {
        TokenPtr<PhonemicWordToken> token;
        std::u32string letters;
    };

    std::vector<Word> m_words;
};

} }
