#pragma once

#include <base/string/string.h>
#include <base/tts_lang.h>

namespace tts { namespace engine {

// The classes of a letter that the Belarusian letter-to-phoneme rules test
// in a letter's neighbourhood. A neighbour may be "no letter" (0), before a
// word's first letter or past the reach of the look-ahead.
enum BelarusianLetterClass : unsigned
{
    BLC_NO_LETTER = 1u << 0,
    BLC_VOWEL = 1u << 1,
    BLC_CONSONANT = 1u << 2,
    // A letter that is not a consonant: a vowel, ь, the apostrophe or any
    // other sign.
    BLC_NOT_CONSONANT = 1u << 3,
    BLC_HARD_VOWEL = 1u << 4,        // а о у ы э
    BLC_SOFTENING_VOWEL = 1u << 5,   // е ю я ё і
    BLC_VOICED_OBSTRUENT = 1u << 6,  // б г д ж з
    BLC_SONORANT = 1u << 7,          // в л м н р
    BLC_VOICELESS = 1u << 8,         // к п с т ф х
    // The same letter as the one being converted.
    BLC_LIKE_CUR = 1u << 9,
    BLC_ANY = ~0u
};

// The neighbours a rule accepts in one place: the letters of some classes
// and some single letters. A set given nothing accepts every neighbour, so
// that a rule names only the places it cares about.
struct BelarusianLetterSet
{
    unsigned classes = BLC_ANY;
    const char32_t* letters = nullptr;

    // Whether the neighbour `letter` of the letter `cur` is in the set.
    bool contains(TtsLang language, CodePoint letter, CodePoint cur) const;
};

namespace belarusianLetters {

// The letters of the classes, and the single letters given.
constexpr BelarusianLetterSet is(unsigned classes, const char32_t* letters = nullptr)
{
    return BelarusianLetterSet{classes, letters};
}

// Only the letters given.
constexpr BelarusianLetterSet oneOf(const char32_t* letters)
{
    return BelarusianLetterSet{0, letters};
}

// No neighbour at all.
constexpr BelarusianLetterSet kNone{0, nullptr};

}

} }
