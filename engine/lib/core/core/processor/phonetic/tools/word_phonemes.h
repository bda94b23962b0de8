#pragma once

#include <core/data/data/phoneme.h>
#include <core/data/token/phonemic_word_token.h>
#include <core/data/token_list.h>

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

} }
