#pragma once

#include <base/string/string.h>

#include <cstddef>

namespace tts { namespace engine {

class PhonemicWordRun;

// One letter of a Russian accent group with the neighbours its conversion
// looks at. Neighbours cross word boundaries inside the group: the letter
// before a word's first letter is the previous word's last letter, the one
// after a word's last letter the next word's first letter. 0 stands for no
// letter.
struct RussianLetter
{
    // Where the letter stands in the group.
    std::size_t word;
    std::size_t index;

    CodePoint prev;
    CodePoint cur;
    CodePoint next;
    // The letter after next, looked up the same way from next's position; 0
    // when next is 0.
    CodePoint next2;

    bool isWordInitial;
    bool isWordFinal;
    // The first letter of the group's first word / the last letter of its last word.
    bool isGroupInitial;
    bool isGroupFinal;
};

// The letter at `index` of word `word` of the group's words.
RussianLetter russianLetterAt(const PhonemicWordRun& words, std::size_t word, std::size_t index);

} }
