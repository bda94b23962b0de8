#include <core/processor/phonetic/belarusian_letter.h>

#include <core/processor/phonetic/tools/phonemic_word_run.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

namespace {

// Where a look-ahead place is read from: no letter, the first letter of the
// next word, or the letter 1, 2 or 3 places further in the word.
enum LookAheadSource
{
    LAS_NEXT_WORD = -1,
    LAS_NONE = 0,
    LAS_1 = 1,
    LAS_2 = 2,
    LAS_3 = 3
};

// The sources of next1 to next4, by the number of letters of the word after
// the current one (0, 1, 2, 3 or more).
const LookAheadSource kLookAheads[][BelarusianLetter::kLookAhead] = {
    {LAS_NONE, LAS_NEXT_WORD, LAS_NEXT_WORD, LAS_NONE},
    {LAS_1, LAS_NONE, LAS_NEXT_WORD, LAS_NONE},
    {LAS_1, LAS_2, LAS_NONE, LAS_NEXT_WORD},
    {LAS_1, LAS_2, LAS_3, LAS_NONE},
};

constexpr std::size_t kFurthest = std::size(kLookAheads) - 1;

CodePoint lookAt(const PhonemicWordRun& words, std::size_t word, std::size_t index, LookAheadSource source)
{
    if (source == LAS_NONE)
        return 0;
    if (source == LAS_NEXT_WORD)
        return words.firstLetter(word + 1);
    return words.letter(word, index + static_cast<std::size_t>(source));
}

}

BelarusianLetter belarusianLetterAt(const PhonemicWordRun& words, std::size_t word, std::size_t index)
{
    BelarusianLetter letter{};
    letter.word = word;
    letter.index = index;
    letter.cur = words.letter(word, index);
    letter.prev = index == 0 ? 0 : words.letter(word, index - 1);

    const std::size_t following = words.length(word) - index - 1;
    const auto& sources = kLookAheads[std::min(following, kFurthest)];
    for (std::size_t place = 0; place < BelarusianLetter::kLookAhead; ++place)
        letter.next[place] = lookAt(words, word, index, sources[place]);
    return letter;
}

} }
