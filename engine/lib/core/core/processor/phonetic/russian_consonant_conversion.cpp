#include <core/processor/phonetic/russian_consonant_conversion.h>

#include <core/processor/phonetic/russian_letter.h>
#include <core/processor/phonetic/tools/letters.h>

namespace tts { namespace engine { namespace russianConsonants {

namespace {

using letters::findRow;
using letters::isOneOf;

// The letters that soften a consonant before them.
constexpr char32_t kSofteningLetters[] = U"ьяёюеи";
constexpr char32_t kSofteningVowels[] = U"яёюеи";
constexpr char32_t kHardVowelsAndHardSign[] = U"ъаоуэы";
// The voiced obstruents: a paired consonant before them is voiced (в is not
// among them: it voices nothing).
constexpr char32_t kVoicedObstruents[] = U"бдгзж";
// A paired consonant before these is devoiced.
constexpr char32_t kVoicelessLetters[] = U"пткфцшчхщс";
// After a soft sign, these (or the end of the group) make the consonant
// before the sign a voiceless soft one.
constexpr char32_t kVoicelessAfterSoftSign[] = U"пткфцшчхщ";
constexpr CodePoint kSoftSign = U'ь';
constexpr CodePoint kHardSign = U'ъ';

// The phonemes a paired consonant letter takes.
struct PairedConsonant
{
    CodePoint letter;
    Phoneme hard;
    Phoneme soft;
    Phoneme voicedHard;
    Phoneme voicedSoft;
    Phoneme voicelessHard;
    Phoneme voicelessSoft;
};

const PairedConsonant kPairedConsonants[] = {
    {U'б', PH_B, PH_BB, PH_B, PH_BB, PH_P, PH_PP},         {U'п', PH_P, PH_PP, PH_B, PH_BB, PH_P, PH_PP},
    {U'д', PH_D, PH_DD, PH_D, PH_DD, PH_T, PH_TT},         {U'т', PH_T, PH_TT, PH_D, PH_DD, PH_T, PH_TT},
    {U'г', PH_G, PH_GG, PH_G, PH_GG, PH_K, PH_KK},         {U'к', PH_K, PH_KK, PH_G, PH_GG, PH_K, PH_KK},
    {U'в', PH_V, PH_VV, PH_V, PH_VV, PH_F, PH_FF},         {U'ф', PH_F, PH_FF, PH_V, PH_VV, PH_F, PH_FF},
    {U'з', PH_Z, PH_ZZ, PH_Z, PH_ZZ, PH_S, PH_SS},         {U'с', PH_S, PH_SS, PH_Z, PH_ZZ, PH_S, PH_SS},
    {U'ж', PH_ZH, PH_ZH, PH_ZH, PH_ZH, PH_SH, PH_SH},     {U'ш', PH_SH, PH_SH, PH_ZH, PH_ZH, PH_SH, PH_SH},
};

// Clusters read as a whole, tried before the general rule: the letter, with
// the letter before it in `prev` (any when null), the next letter in `next`
// and the one after in `next2` (any when null), gives `result`, or nothing
// when the result is PH_UNDEFINED.
struct PairedCluster
{
    CodePoint letter;
    const char32_t* prev;
    const char32_t* next;
    const char32_t* next2;
    Phoneme result;
};

const PairedCluster kPairedClusters[] = {
    {U'с', nullptr, U"нтс", kSofteningLetters, PH_SS},
    {U'г', nullptr, U"к", nullptr, PH_H},
    {U'с', nullptr, U"ч", nullptr, PH_SCH},
    {U'ж', nullptr, U"ч", nullptr, PH_SCH},
    // The т of стн and the д of здн are not pronounced.
    {U'т', U"с", U"н", nullptr, PH_UNDEFINED},
    {U'д', U"з", U"н", nullptr, PH_UNDEFINED},
};

// The phonemes an odd consonant letter takes; PH_UNDEFINED as the soft one
// when it has no soft form.
struct OddConsonant
{
    CodePoint letter;
    Phoneme hard;
    Phoneme soft;
};

const OddConsonant kOddConsonants[] = {
    {U'й', PH_J, PH_UNDEFINED}, {U'ц', PH_C, PH_UNDEFINED}, {U'ч', PH_CH, PH_UNDEFINED},
    {U'щ', PH_SCH, PH_UNDEFINED}, {U'л', PH_L, PH_LL},      {U'м', PH_M, PH_MM},
    {U'н', PH_N, PH_NN},          {U'р', PH_R, PH_RR},      {U'х', PH_H, PH_HH},
};

// The letters before which н becomes soft when they are softened themselves.
constexpr char32_t kSoftenedAfterN[] = U"ндтс";
// ч after these gives nothing.
constexpr char32_t kMergedBeforeCh[] = U"жс";

bool matches(CodePoint letter, const char32_t* set)
{
    return !set || isOneOf(letter, set);
}

const PairedCluster* findCluster(const RussianLetter& letter)
{
    for (const PairedCluster& cluster : kPairedClusters)
        if (cluster.letter == letter.cur && matches(letter.prev, cluster.prev) && isOneOf(letter.next, cluster.next) &&
            matches(letter.next2, cluster.next2))
            return &cluster;
    return nullptr;
}

// The phoneme of a paired consonant by the letters after it.
Phoneme pairedByNextLetters(const PairedConsonant& consonant, const RussianLetter& letter)
{
    const bool isDevoiced = letter.isGroupFinal || isOneOf(letter.next, kVoicelessLetters) ||
                            (letter.next == kHardSign && letter.next2 == 0);
    if (isDevoiced)
        return consonant.voicelessHard;
    if (isOneOf(letter.next, kVoicedObstruents))
        return consonant.voicedHard;
    if (isOneOf(letter.next, kHardVowelsAndHardSign))
        return consonant.hard;
    if (isOneOf(letter.next, kSofteningVowels) && !letter.isWordFinal)
        return consonant.soft;
    if (letter.next == kSoftSign)
    {
        if (letter.next2 == 0 || isOneOf(letter.next2, kVoicelessAfterSoftSign))
            return consonant.voicelessSoft;
        if (isOneOf(letter.next2, kVoicedObstruents))
            return consonant.voicedSoft;
        return consonant.soft;
    }
    // A sonorant, в, й, or a softening vowel that begins the next word.
    return consonant.hard;
}

}

bool convertPaired(const RussianLetter& letter, WordPhonemes& out)
{
    const PairedConsonant* consonant = findRow(kPairedConsonants, letter.cur);
    if (!consonant)
        return false;
    if (const PairedCluster* cluster = findCluster(letter))
    {
        if (cluster->result != PH_UNDEFINED)
            out.push_back(cluster->result);
        return true;
    }
    out.push_back(pairedByNextLetters(*consonant, letter));
    return true;
}

bool convertOdd(const RussianLetter& letter, WordPhonemes& out)
{
    const OddConsonant* consonant = findRow(kOddConsonants, letter.cur);
    if (!consonant)
        return false;
    if (letter.cur == U'ч' && isOneOf(letter.prev, kMergedBeforeCh))
        return true;
    const bool isSoft = consonant->soft != PH_UNDEFINED && !letter.isWordFinal && isOneOf(letter.next, kSofteningLetters);
    Phoneme phoneme = isSoft ? consonant->soft : consonant->hard;
    if (phoneme == PH_N && isOneOf(letter.next, kSoftenedAfterN) && isOneOf(letter.next2, kSofteningLetters))
        phoneme = PH_NN;
    out.push_back(phoneme);
    return true;
}

} } }
