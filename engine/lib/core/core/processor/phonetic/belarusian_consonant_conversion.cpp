#include <core/processor/phonetic/belarusian_consonant_conversion.h>

#include <core/processor/phonetic/belarusian_letter.h>
#include <core/processor/phonetic/belarusian_letter_set.h>
#include <core/processor/phonetic/tools/letters.h>

namespace tts { namespace engine { namespace belarusianConsonants {

namespace {

using belarusianLetters::is;
using belarusianLetters::oneOf;

// What a rule gives: the letter's own hard or soft phoneme, or a phoneme of
// its own (PH_UNDEFINED: nothing).
enum ReadingKind
{
    RK_HARD,
    RK_SOFT,
    RK_PHONEME
};

struct Reading
{
    ReadingKind kind;
    Phoneme phoneme;
};

constexpr Reading kHard{RK_HARD, PH_UNDEFINED};
constexpr Reading kSoft{RK_SOFT, PH_UNDEFINED};
constexpr Reading kNothing{RK_PHONEME, PH_UNDEFINED};

constexpr Reading gives(Phoneme phoneme)
{
    return Reading{RK_PHONEME, phoneme};
}

// A letter of `letters` whose neighbours are in the sets given reads as
// `reading`; places without a set accept any neighbour. The first rule that
// matches decides.
struct ConsonantRule
{
    const char32_t* letters;
    Reading reading;
    BelarusianLetterSet prev;
    BelarusianLetterSet next[BelarusianLetter::kLookAhead];
};

constexpr unsigned kVoicedOrSonorant = BLC_VOICED_OBSTRUENT | BLC_SONORANT;
constexpr char32_t kSoftSign[] = U"ь";

const ConsonantRule kConsonantRules[] = {
    {U"б", kHard, {}, {is(BLC_HARD_VOWEL | kVoicedOrSonorant)}},
    {U"б", kSoft, {}, {is(BLC_SOFTENING_VOWEL)}},
    {U"б", gives(PH_P), {}, {is(BLC_VOICELESS)}},
    {U"б", gives(PH_P), {}, {is(BLC_NO_LETTER), is(BLC_VOICELESS)}},
    {U"б", kHard, {}, {}},

    {U"вмпфх", kSoft, {}, {is(BLC_SOFTENING_VOWEL)}},
    {U"вмпфх", kHard, {}, {}},

    {U"клн", kSoft, {}, {is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"клн", kSoft, {}, {is(BLC_LIKE_CUR), is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"клн", kHard, {}, {}},

    {U"г", gives(PH_H), {}, {is(BLC_NO_LETTER), is(BLC_VOICELESS)}},
    {U"г", kSoft, {}, {is(BLC_SOFTENING_VOWEL)}},
    {U"г", kHard, {}, {}},

    {U"д", gives(PH_CH), {}, {oneOf(U"ж"), is(BLC_NO_LETTER), is(BLC_NO_LETTER | BLC_SONORANT | BLC_VOICELESS)}},
    {U"д", gives(PH_DZ), {}, {oneOf(U"з"), is(kVoicedOrSonorant), is(BLC_HARD_VOWEL)}},
    {U"д", gives(PH_DZZ), {}, {oneOf(U"з"), is(BLC_SOFTENING_VOWEL)}},
    {U"д", gives(PH_DZZ), {}, {oneOf(U"з"), is(kVoicedOrSonorant), is(BLC_SOFTENING_VOWEL)}},
    // д and з make one affricate wherever they meet, and the з gives
    // nothing after д: soft before a soft sign, hard in every other place
    // (before a hard vowel or a voiceless consonant, at the word's end).
    {U"д", gives(PH_DZZ), {}, {oneOf(U"з"), oneOf(kSoftSign)}},
    {U"д", gives(PH_DZ), {}, {oneOf(U"з")}},
    {U"д", gives(PH_T), {}, {is(BLC_VOICELESS)}},
    {U"д", gives(PH_T), {}, {is(BLC_NO_LETTER), is(BLC_NO_LETTER | BLC_VOICELESS)}},
    {U"д", kHard, {}, {}},

    {U"з", kNothing, oneOf(U"д"), {}},
    {U"з", kHard, {}, {is(BLC_HARD_VOWEL, U"'")}},
    {U"з", kSoft, {}, {is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"з", kSoft, {}, {oneOf(U"з"), is(BLC_SOFTENING_VOWEL)}},
    {U"з", gives(PH_S), {}, {is(BLC_NO_LETTER), is(BLC_VOICELESS)}},
    {U"з", kHard, {}, {}},

    {U"ж", gives(PH_SH), {},
     {oneOf(U"д"), oneOf(U"ж"), is(BLC_NO_LETTER), is(BLC_NO_LETTER | BLC_SONORANT | BLC_VOICELESS)}},
    {U"ж", kHard, {}, {}},

    {U"с", kHard, {}, {is(BLC_HARD_VOWEL)}},
    {U"с", kHard, {}, {is(BLC_VOICELESS), is(BLC_HARD_VOWEL)}},
    {U"с", gives(PH_SH), {}, {oneOf(U"шч")}},
    {U"с", gives(PH_ZZ), {}, {oneOf(kSoftSign), is(BLC_VOICED_OBSTRUENT)}},
    {U"с", gives(PH_ZZ), {}, {oneOf(kSoftSign), is(BLC_NO_LETTER), is(BLC_VOICED_OBSTRUENT)}},
    {U"с", kSoft, {}, {is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"с", gives(PH_Z), {}, {is(BLC_NO_LETTER), is(BLC_VOICED_OBSTRUENT)}},
    {U"с", kSoft, is(BLC_VOWEL | BLC_CONSONANT), {oneOf(U"нц"), is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"с", kHard, {}, {}},

    {U"ц", gives(PH_DZZ), {}, {oneOf(kSoftSign), oneOf(U"бгдз")}},
    {U"ц", gives(PH_DZZ), {}, {oneOf(kSoftSign), is(BLC_NO_LETTER), oneOf(U"бгдз")}},
    {U"ц", kSoft, {}, {is(BLC_SOFTENING_VOWEL, kSoftSign)}},
    {U"ц", kHard, {}, {}},

    {U"ч", gives(PH_CH), oneOf(U"д"), {}},
    {U"ч", gives(PH_DJ), {}, {oneOf(U"бгдз")}},
    {U"ч", kHard, {}, {}},

    {U"штрйў", kHard, {}, {}},
};

bool matches(TtsLang language, const ConsonantRule& rule, const BelarusianLetter& letter)
{
    if (!letters::isOneOf(letter.cur, rule.letters) || !rule.prev.contains(language, letter.prev, letter.cur))
        return false;
    for (std::size_t place = 0; place < BelarusianLetter::kLookAhead; ++place)
        if (!rule.next[place].contains(language, letter.next[place], letter.cur))
            return false;
    return true;
}

Phoneme read(const Reading& reading, CodePoint letter)
{
    // The consonant phonemes of these letters are Belarusian whatever
    // language the letter classes are read in.
    const Phoneme hard = phoneme::getBaseConsonantPhoneme(TL_BE, letter);
    switch (reading.kind)
    {
    case RK_HARD:
        return hard;
    case RK_SOFT:
        return phoneme::getSoftConsonant(TL_BE, hard);
    case RK_PHONEME:
        break;
    }
    return reading.phoneme;
}

}

Phoneme convert(TtsLang language, const BelarusianLetter& letter)
{
    for (const ConsonantRule& rule : kConsonantRules)
        if (matches(language, rule, letter))
            return read(rule.reading, letter.cur);
    return PH_UNDEFINED;
}

} } }
