/*
 * Decides whether a neighbouring letter is in a rule's set by building the letter's class bitmask
 * and testing it against the set's classes, or finding it among the set's own letters.
 */
#include <core/processor/phonetic/belarusian_letter_set.h>

#include <base/string/symbol_tools.h>
#include <core/processor/phonetic/tools/letters.h>

namespace tts { namespace engine {

namespace {

struct LetterGroup
{
    const char32_t* letters;
    BelarusianLetterClass letterClass;
};

const LetterGroup kLetterGroups[] = {
    {U"аоуыэ", BLC_HARD_VOWEL},       {U"еюяёі", BLC_SOFTENING_VOWEL}, {U"бгджз", BLC_VOICED_OBSTRUENT},
    {U"влмнр", BLC_SONORANT},         {U"кпстфх", BLC_VOICELESS},
};

unsigned classesOf(TtsLang language, CodePoint letter, CodePoint cur)
{
    if (letter == 0)
        return BLC_NO_LETTER;
    // Each real letter gets exactly one of these two bits, so ь and the apostrophe fall under
    // BLC_NOT_CONSONANT.
    unsigned classes = symbol::isConsonant(language, letter) ? BLC_CONSONANT : BLC_NOT_CONSONANT;
    if (symbol::isVowel(language, letter))
        classes |= BLC_VOWEL;
    if (letter == cur)
        classes |= BLC_LIKE_CUR;
    for (const LetterGroup& group : kLetterGroups)
        if (letters::isOneOf(letter, group.letters))
            classes |= group.letterClass;
    return classes;
}

}

bool BelarusianLetterSet::contains(TtsLang language, CodePoint letter, CodePoint cur) const
{
    // A set with classes 0 (oneOf, kNone) matches only by its letters. The default BLC_ANY matches
    // every neighbour, 0 included through BLC_NO_LETTER.
    return (classesOf(language, letter, cur) & classes) != 0 || (letters && letters::isOneOf(letter, letters));
}

} }
