#pragma once

#include <core/processor/phonetic/tools/word_phonemes.h>

namespace tts { namespace engine {

struct RussianLetter;

namespace russianConsonants {

// Appends the phonemes of a paired consonant (б в г д ж з к п с т ф ш):
// voiced or devoiced by the next letter, softened by a softening letter, with
// the clusters that merge (сч, жч, гк) or lose a letter (стн, здн). False,
// appending nothing, for any other letter.
bool convertPaired(const RussianLetter& letter, WordPhonemes& out);

// Appends the phoneme of an odd consonant (й л м н р х ц ч щ): л м н р х
// softened by a softening letter, н also before a softened н, д, т or с; ч
// after ж or с gives nothing, since that letter already made sch. False,
// appending nothing, for any other letter.
bool convertOdd(const RussianLetter& letter, WordPhonemes& out);

}

} }
