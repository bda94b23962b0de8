#pragma once

#include <base/tts_lang.h>
#include <core/data/data/phoneme.h>

namespace tts { namespace engine {

struct BelarusianLetter;

namespace belarusianConsonants {

// The phoneme of a Belarusian consonant letter: softened by a softening
// vowel (some also by ь), devoiced before a voiceless letter or a word end
// followed by one, voiced by a voiced obstruent; дз is one affricate, дж and
// ждж at a word's end are devoiced, с before ш or ч is sh. PH_UNDEFINED for
// a letter that yields nothing (з after д) and for every letter without a
// rule. `language` chooses the letter classes.
Phoneme convert(TtsLang language, const BelarusianLetter& letter);

}

} }
