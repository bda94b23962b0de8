#pragma once

#include <base/string/string.h>

#include <cstddef>

namespace tts { namespace engine {

class PhonemicWordRun;

// One letter of a Belarusian phrase with the neighbours its conversion looks
// at. The letter before it comes from its own word only; the look-ahead may
// reach the first letter of the next word of the phrase. 0 stands for no
// letter.
struct BelarusianLetter
{
    static constexpr std::size_t kLookAhead = 4;

    // Where the letter stands in the phrase.
    std::size_t word;
    std::size_t index;

    CodePoint prev;
    CodePoint cur;
    // next1 to next4. Inside the word these are the letters that follow;
    // from the third-to-last letter on, a 0 marks the word's end and the
    // next word's first letter comes after it:
    //   last letter:    0, F, F, 0
    //   second to last: next letter, 0, F, 0
    //   third to last:  next letter, the one after it, 0, F
    //   earlier:        the three letters that follow, 0
    // where F is the first letter of the next word (0 when there is none).
    CodePoint next[kLookAhead];
};

// The letter at `index` of word `word` of the phrase's words.
BelarusianLetter belarusianLetterAt(const PhonemicWordRun& words, std::size_t word, std::size_t index);

} }
