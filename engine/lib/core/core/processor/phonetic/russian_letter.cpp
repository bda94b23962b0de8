/*
 * Builds the neighbourhood of one letter of a group's words for the letter rules. russianLetterAt
 * sets the word and group edge flags from the index and the word lengths. At a word start it takes
 * prev from the previous word's last letter. It reads next and next2 by stepping right with
 * stepRight, which crosses into the next word's first letter.
 */
#include <core/processor/phonetic/russian_letter.h>

#include <core/processor/phonetic/tools/phonemic_word_run.h>

namespace tts { namespace engine {

namespace {

struct LetterPosition
{
    std::size_t word;
    std::size_t index;
};

// The position after `position` inside the group: the next letter of the
// word, else the first letter of the next word. False at the group's end.
bool stepRight(const PhonemicWordRun& words, LetterPosition& position)
{
    // Still inside the word: index 1 of a four-letter word steps to index 2.
    if (position.index + 1 < words.length(position.word))
    {
        ++position.index;
        return true;
    }
    // After the last word's last letter there is nothing more, and position is left as it was.
    if (position.word + 1 >= words.size())
        return false;
    position = LetterPosition{position.word + 1, 0};
    return true;
}

CodePoint letterAt(const PhonemicWordRun& words, const LetterPosition& position)
{
    return words.letter(position.word, position.index);
}

}

RussianLetter russianLetterAt(const PhonemicWordRun& words, std::size_t word, std::size_t index)
{
    // Value-initialised, so next and next2 stay 0 wherever no step succeeds.
    RussianLetter letter{};
    letter.word = word;
    letter.index = index;
    letter.cur = words.letter(word, index);
    letter.isWordInitial = index == 0;
    letter.isWordFinal = index + 1 == words.length(word);
    letter.isGroupInitial = letter.isWordInitial && word == 0;
    letter.isGroupFinal = letter.isWordFinal && word + 1 == words.size();
    letter.prev = letter.isWordInitial ? words.lastLetter(word - 1) : words.letter(word, index - 1);

    LetterPosition position{word, index};
    if (stepRight(words, position))
    {
        letter.next = letterAt(words, position);
        // The second step starts from next's position, so next2 lies one further on, across a word
        // boundary if need be.
        if (letter.next != 0 && stepRight(words, position))
            letter.next2 = letterAt(words, position);
    }
    return letter;
}

} }
