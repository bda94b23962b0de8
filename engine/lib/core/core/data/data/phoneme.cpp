/*
 * Gives phonemes their text names, a set of phonetic class bits, and soft/hard and
 * letter-to-phoneme mappings. Every class predicate goes through hasClass, which reads kClasses
 * indexed by the phoneme's value. Each mapping is a small constexpr pair table that lookUp scans,
 * returning PH_UNDEFINED when no pair matches. The two language-dependent functions assert TL_BE
 * before looking up.
 */
#include <core/data/data/phoneme.h>

#include <base/assert.h>

#include <iterator>

namespace tts { namespace engine {

namespace enumeration {

template <>
const Entry* table<Phoneme>()
{
    // "*" names PH_UNDEFINED. The null name paired with PH_COUNT ends the table.
    static const Entry entries[] = {
        {"*", PH_UNDEFINED},
        {"aa", PH_AA},
        {"ii", PH_II},
        {"oo", PH_OO},
        {"uu", PH_UU},
        {"yy", PH_YY},
        {"ee", PH_EE},
        {"a", PH_A},
        {"e", PH_E},
        {"i", PH_I},
        {"y", PH_Y},
        {"u", PH_U},
        {"ae", PH_AE},
        {"ay", PH_AY},
        {"ur", PH_UR},
        {"p", PH_P},
        {"pp", PH_PP},
        {"b", PH_B},
        {"bb", PH_BB},
        {"t", PH_T},
        {"d", PH_D},
        {"k", PH_K},
        {"kk", PH_KK},
        {"g", PH_G},
        {"gg", PH_GG},
        {"c", PH_C},
        {"ch", PH_CH},
        {"f", PH_F},
        {"ff", PH_FF},
        {"v", PH_V},
        {"vv", PH_VV},
        {"s", PH_S},
        {"ss", PH_SS},
        {"z", PH_Z},
        {"zz", PH_ZZ},
        {"sh", PH_SH},
        {"zh", PH_ZH},
        {"h", PH_H},
        {"hh", PH_HH},
        {"m", PH_M},
        {"mm", PH_MM},
        {"n", PH_N},
        {"nn", PH_NN},
        {"l", PH_L},
        {"ll", PH_LL},
        {"r", PH_R},
        {"j", PH_J},
        {"tt", PH_TT},
        {"dd", PH_DD},
        {"sch", PH_SCH},
        {"rr", PH_RR},
        {"dz", PH_DZ},
        {"dzz", PH_DZZ},
        {"dj", PH_DJ},
        {"w", PH_W},
        {"cc", PH_CC},
        {"pau", PH_PAU},
        {"ssil", PH_SSIL},
        {nullptr, PH_COUNT},
    };
    return entries;
}

}

namespace phoneme {

namespace {

// Single-bit flags, so one phoneme's entry can combine several classes.
enum PhonemeClass : unsigned
{
    VOWEL = 1u << 0,
    STRESSED = 1u << 1,
    CONSONANT = 1u << 2,
    SONANT = 1u << 3,
    VOICED = 1u << 4,
    FRICATIVE = 1u << 5,
    AFFRICATE = 1u << 6,
    SOFT = 1u << 7,
    HARD = 1u << 8
};

// The classes of every phoneme, indexed by its value.
constexpr unsigned kClasses[] = {
    /* *    */ 0,
    /* aa   */ VOWEL | STRESSED,
    /* ii   */ VOWEL | STRESSED,
    /* oo   */ VOWEL | STRESSED,
    /* uu   */ VOWEL | STRESSED,
    /* yy   */ VOWEL | STRESSED,
    /* ee   */ VOWEL | STRESSED,
    /* a    */ VOWEL,
    /* e    */ VOWEL,
    /* i    */ VOWEL,
    /* y    */ VOWEL,
    /* u    */ VOWEL,
    /* p    */ CONSONANT | HARD,
    /* pp   */ CONSONANT | SOFT,
    /* b    */ CONSONANT | HARD | VOICED,
    /* bb   */ CONSONANT | SOFT | VOICED,
    /* t    */ CONSONANT | HARD,
    /* d    */ CONSONANT | HARD | VOICED,
    /* k    */ CONSONANT | HARD,
    /* kk   */ CONSONANT | SOFT,
    /* g    */ CONSONANT | HARD | VOICED,
    /* gg   */ CONSONANT | SOFT | VOICED,
    /* c    */ CONSONANT | HARD | AFFRICATE,
    /* ch   */ CONSONANT | SOFT | AFFRICATE,
    /* f    */ CONSONANT | HARD | FRICATIVE,
    /* ff   */ CONSONANT | SOFT | FRICATIVE,
    /* v    */ CONSONANT | HARD | VOICED | FRICATIVE,
    /* vv   */ CONSONANT | SOFT | VOICED | FRICATIVE,
    /* s    */ CONSONANT | HARD | FRICATIVE,
    /* ss   */ CONSONANT | SOFT | FRICATIVE,
    /* z    */ CONSONANT | HARD | VOICED | FRICATIVE,
    /* zz   */ CONSONANT | SOFT | VOICED | FRICATIVE,
    /* sh   */ CONSONANT | HARD | FRICATIVE,
    /* zh   */ CONSONANT | HARD | VOICED | FRICATIVE,
    /* h    */ CONSONANT | HARD | FRICATIVE,
    /* hh   */ CONSONANT | SOFT | FRICATIVE,
    /* m    */ CONSONANT | HARD | VOICED | SONANT,
    /* mm   */ CONSONANT | SOFT | VOICED,
    /* n    */ CONSONANT | HARD | VOICED | SONANT,
    /* nn   */ CONSONANT | SOFT | VOICED,
    /* l    */ CONSONANT | HARD | VOICED | SONANT,
    /* ll   */ CONSONANT | SOFT | VOICED,
    /* r    */ CONSONANT | HARD | VOICED | SONANT,
    /* j    */ CONSONANT | SOFT | VOICED | SONANT,
    /* ae   */ VOWEL,
    /* ay   */ VOWEL,
    /* ur   */ VOWEL,
    /* tt   */ CONSONANT | SOFT,
    /* dd   */ CONSONANT | SOFT | VOICED,
    /* sch  */ CONSONANT | SOFT | FRICATIVE,
    /* rr   */ CONSONANT | SOFT | VOICED,
    /* dz   */ CONSONANT,
    /* dzz  */ CONSONANT,
    /* dj   */ CONSONANT,
    /* w    */ CONSONANT,
    /* cc   */ CONSONANT,
    /* pau  */ 0,
    /* ssil */ 0,
};
// Ties the table's length to PH_COUNT. The order of the entries still has to follow the
// enumeration's values.
static_assert(std::size(kClasses) == PH_COUNT, "one class entry per phoneme");

bool hasClass(Phoneme phoneme, unsigned phonemeClass)
{
    // PH_UNDEFINED is a precondition failure rather than a phoneme without classes. PH_PAU and
    // PH_SSIL are the phonemes with no classes.
    TTS_ASSERT(phoneme != PH_UNDEFINED && "Phoneme is undefined.");
    // The bound check turns a value at or past PH_COUNT into false instead of a read past
    // kClasses.
    return static_cast<unsigned>(phoneme) < PH_COUNT && (kClasses[phoneme] & phonemeClass) != 0;
}

template <typename Key>
struct Mapping
{
    Key from;
    Phoneme to;
};

// Scans linearly and returns the first pair whose key matches. A key with no pair gives
// PH_UNDEFINED.
template <typename Key, std::size_t N>
Phoneme lookUp(const Mapping<Key> (&mappings)[N], Key key)
{
    for (const Mapping<Key>& mapping : mappings)
        if (mapping.from == key)
            return mapping.to;
    return PH_UNDEFINED;
}

// Maps hard Belarusian consonants to their soft forms, for example PH_P to PH_PP. Phonemes with no
// entry, such as PH_T or any soft phoneme, give PH_UNDEFINED.
constexpr Mapping<Phoneme> kBelarusianSoftConsonants[] = {
    {PH_P, PH_PP}, {PH_B, PH_BB}, {PH_K, PH_KK}, {PH_G, PH_GG}, {PH_C, PH_CC}, {PH_F, PH_FF}, {PH_V, PH_VV},
    {PH_S, PH_SS}, {PH_Z, PH_ZZ}, {PH_H, PH_HH}, {PH_M, PH_MM}, {PH_N, PH_NN}, {PH_L, PH_LL},
};

// The reverse direction, for example PH_PP to PH_P. A phoneme that is already hard, such as PH_P,
// is not a key, so it gives PH_UNDEFINED rather than itself.
constexpr Mapping<Phoneme> kHardConsonants[] = {
    {PH_PP, PH_P}, {PH_BB, PH_B}, {PH_KK, PH_K}, {PH_GG, PH_G}, {PH_FF, PH_F}, {PH_VV, PH_V}, {PH_SS, PH_S}, {PH_ZZ, PH_Z},
    {PH_HH, PH_H}, {PH_MM, PH_M}, {PH_NN, PH_N}, {PH_LL, PH_L}, {PH_TT, PH_T}, {PH_DD, PH_D}, {PH_RR, PH_R},
};

// Only consonant letters are keys, so vowels and signs give PH_UNDEFINED. For example, ў maps to
// PH_W.
constexpr Mapping<CodePoint> kBelarusianConsonantLetters[] = {
    {U'б', PH_B}, {U'в', PH_V}, {U'г', PH_G}, {U'д', PH_D}, {U'ж', PH_ZH}, {U'з', PH_Z}, {U'й', PH_J},
    {U'к', PH_K}, {U'л', PH_L}, {U'м', PH_M}, {U'н', PH_N}, {U'п', PH_P}, {U'р', PH_R}, {U'с', PH_S},
    {U'т', PH_T}, {U'ф', PH_F}, {U'х', PH_H}, {U'ц', PH_C}, {U'ч', PH_CH}, {U'ш', PH_SH}, {U'ў', PH_W},
};

}

bool isVowel(Phoneme phoneme) { return hasClass(phoneme, VOWEL); }
bool isStressedVowel(Phoneme phoneme) { return hasClass(phoneme, STRESSED); }
bool isConsonant(Phoneme phoneme) { return hasClass(phoneme, CONSONANT); }
bool isSonantConsonant(Phoneme phoneme) { return hasClass(phoneme, SONANT); }
bool isVoiced(Phoneme phoneme) { return hasClass(phoneme, VOICED); }
bool isFricative(Phoneme phoneme) { return hasClass(phoneme, FRICATIVE); }
bool isAffricative(Phoneme phoneme) { return hasClass(phoneme, AFFRICATE); }
bool isSoftConsonant(Phoneme phoneme) { return hasClass(phoneme, SOFT); }
bool isHardConsonant(Phoneme phoneme) { return hasClass(phoneme, HARD); }

// Languages other than TL_BE fail the assertion. Otherwise the phoneme is looked up in
// kBelarusianSoftConsonants.
Phoneme getSoftConsonant(TtsLang language, Phoneme phoneme)
{
    if (language != TL_BE)
        TTS_ASSERT(false && "Unsupported lang.");
    return lookUp(kBelarusianSoftConsonants, phoneme);
}

// Takes no language because the one table serves every caller.
Phoneme getHardConsonant(Phoneme phoneme)
{
    return lookUp(kHardConsonants, phoneme);
}

// Maps a lowercase Belarusian consonant letter to its base phoneme. Uppercase letters are not keys
// and give PH_UNDEFINED.
Phoneme getBaseConsonantPhoneme(TtsLang language, CodePoint letter)
{
    if (language != TL_BE)
        TTS_ASSERT(false && "Unsupported lang.");
    return lookUp(kBelarusianConsonantLetters, letter);
}

}

} }
