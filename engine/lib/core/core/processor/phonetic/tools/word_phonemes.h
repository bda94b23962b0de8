#pragma once

#include <core/data/data/phoneme.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token_list.h>
#include <core/processor/phonetic/tools/phonemic_word_run.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

class AllocatorBase;

// The phonemes one phonemic word is pronounced with, in order.
using WordPhonemes = std::vector<Phoneme>;

// Puts the phonemes of a phonemic word in its place: a WordStartToken with
// the word's text, one PhonemeToken per phoneme, a WordEndToken; the word
// itself is removed. PH_UNDEFINED stands for a letter that could not be
// converted and gets no token; returns how many were left out.
// `allocator` serves the WordStartToken's text.
std::size_t replaceWordByPhonemes(AllocatorBase& allocator, TokenList& list, const TokenPtr<PhonemicWordToken>& word,
                                  const WordPhonemes& phonemes);

// Converts the words of a run letter by letter and puts each word's
// phonemes in its place as above. `convertLetter(word, index, phonemes)`
// appends the phonemes of one letter to its word's phonemes. Every letter
// is converted before any word is replaced, so that a letter may still look
// at the tokens of the words around it. Returns how many PH_UNDEFINED were
// left out.
template <typename ConvertLetter>
std::size_t replaceWordsByPhonemes(AllocatorBase& allocator, TokenList& list, const PhonemicWordRun& words,
                                   ConvertLetter convertLetter)
{
    std::vector<WordPhonemes> phonemes(words.size());
    for (std::size_t word = 0; word < words.size(); ++word)
        for (std::size_t index = 0; index < words.length(word); ++index)
            convertLetter(word, index, phonemes[word]);

    std::size_t undefined = 0;
    for (std::size_t word = 0; word < words.size(); ++word)
        undefined += replaceWordByPhonemes(allocator, list, words.token(word), phonemes[word]);
    return undefined;
}

} }
