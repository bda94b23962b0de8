#pragma once

#include <base/enum.h>
#include <base/string/string.h>
#include <base/tts_lang.h>

namespace tts { namespace engine {

// The phonemes of Russian and Belarusian. Values are stored in tokens and
// names go into the labels the voices were trained on, so both are fixed. In
// a name a doubled vowel letter is a stressed vowel and a doubled consonant
// letter the soft counterpart. The name table lists the reduced vowels ae,
// ay, ur with the other vowels, although their values follow the consonants.
enum Phoneme
{
    PH_UNDEFINED = 0,
    PH_AA = 1,
    PH_II = 2,
    PH_OO = 3,
    PH_UU = 4,
    PH_YY = 5,
    PH_EE = 6,
    PH_A = 7,
    PH_E = 8,
    PH_I = 9,
    PH_Y = 10,
    PH_U = 11,
    PH_P = 12,
    PH_PP = 13,
    PH_B = 14,
    PH_BB = 15,
    PH_T = 16,
    PH_D = 17,
    PH_K = 18,
    PH_KK = 19,
    PH_G = 20,
    PH_GG = 21,
    PH_C = 22,
    PH_CH = 23,
    PH_F = 24,
    PH_FF = 25,
    PH_V = 26,
    PH_VV = 27,
    PH_S = 28,
    PH_SS = 29,
    PH_Z = 30,
    PH_ZZ = 31,
    PH_SH = 32,
    PH_ZH = 33,
    PH_H = 34,
    PH_HH = 35,
    PH_M = 36,
    PH_MM = 37,
    PH_N = 38,
    PH_NN = 39,
    PH_L = 40,
    PH_LL = 41,
    PH_R = 42,
    PH_J = 43,
    PH_AE = 44,
    PH_AY = 45,
    PH_UR = 46,
    PH_TT = 47,
    PH_DD = 48,
    PH_SCH = 49,
    PH_RR = 50,
    PH_DZ = 51,
    PH_DZZ = 52,
    PH_DJ = 53,
    PH_W = 54,
    PH_CC = 55,
    PH_PAU = 56,
    PH_SSIL = 57,
    PH_COUNT = 58
};

namespace enumeration {
template <>
const Entry* table<Phoneme>();
}

namespace phoneme {

// Phoneme classes. Each asserts that the phoneme is defined; the sets are
// exact, and dz, dzz, dj, w and cc are consonants of no further class.
bool isVowel(Phoneme phoneme);
bool isStressedVowel(Phoneme phoneme);
bool isConsonant(Phoneme phoneme);
// The sonants m, n, l, r and j; their soft counterparts are not counted.
bool isSonantConsonant(Phoneme phoneme);
bool isVoiced(Phoneme phoneme);
bool isFricative(Phoneme phoneme);
bool isAffricative(Phoneme phoneme);
bool isSoftConsonant(Phoneme phoneme);
bool isHardConsonant(Phoneme phoneme);

// The soft counterpart of a hard consonant, or PH_UNDEFINED when it has
// none. Defined for Belarusian only.
Phoneme getSoftConsonant(TtsLang language, Phoneme phoneme);
// The hard counterpart of a soft consonant, or PH_UNDEFINED when it has none.
Phoneme getHardConsonant(Phoneme phoneme);
// The hard phoneme of a lower-case consonant letter, or PH_UNDEFINED for any
// other letter. Defined for Belarusian only.
Phoneme getBaseConsonantPhoneme(TtsLang language, CodePoint letter);

}

} }
