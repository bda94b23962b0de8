/*
 * Turns one phoneme record of the collected units into a label token. makeLab sends a pause to
 * makePauseLab, which fills in only the five-phoneme window and placeholders. Any other phoneme
 * goes to makePhonemeLab, which reads the records of its syllable, accent group, syntagma and
 * phrase through the record's indices, plus the records just before and after them. makeLab then
 * stamps that label with the text position.
 */
#include <core/processor/phonetic/tools/lab_making.h>

#include <core/data/token_rt.h>
#include <core/processor/phonetic/tools/lab_units.h>

namespace tts { namespace engine { namespace labGeneration {

namespace {

// Placeholders for the unit features a pause lacks: -1 for each number, "x" in place of each
// group's gpos and "NONE" in place of the tone.
const int kNone = -1;
const char* const kNoUnit = "x";
const char* const kNoTone = "NONE";

// Either of these two phonemes gets a pause label.
bool isPause(Phoneme phoneme)
{
    return phoneme == PH_PAU || phoneme == PH_SSIL;
}

// The phoneme of the entry `offset` places from `index`.
Phoneme phonemeAt(const LabUnits& units, std::size_t index, int offset)
{
    // offset may be negative. The size_t sum still lands on index - 2 for offset -2 because
    // unsigned arithmetic wraps, so index must be at least 2, and two entries must follow it.
    return units.phonemes[index + offset].phoneme;
}

// Arguments follow the same order as makePhonemeLab's, with each unit feature replaced by a
// placeholder, false or PH_UNDEFINED; no text position is set.
TokenPtr<LabToken> makePauseLab(AllocatorBase& allocator, const LabUnits& units, std::size_t index)
{
    const String noUnit(kNoUnit, allocator);
    return token::make<LabToken>(allocator,
                                 phonemeAt(units, index, -2), phonemeAt(units, index, -1), phonemeAt(units, index, 0),
                                 phonemeAt(units, index, 1), phonemeAt(units, index, 2), kNone, kNone,
                                 false, false, kNone,
                                 false, false, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                 kNone, kNone, kNone, PH_UNDEFINED,
                                 false, false, kNone,
                                 noUnit, kNone,
                                 noUnit, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                 noUnit, kNone,
                                 kNone, kNone,
                                 kNone, kNone, kNone, kNone, String(kNoTone, allocator),
                                 kNone, kNone,
                                 kNone, kNone, kNone);
}

TokenPtr<LabToken> makePhonemeLab(AllocatorBase& allocator, const LabUnits& units, std::size_t index)
{
    const PhonemeInfo& cur = units.phonemes[index];
    // Neighbouring units are reached by index - 1 and + 1. The filler records the collector places
    // at each end of the syllable, group and syntagma lists keep these in range for the first and
    // last real unit.
    const SyllableInfo& prevSyllable = units.syllables[cur.syllableIndex - 1];
    const SyllableInfo& syl = units.syllables[cur.syllableIndex];
    const SyllableInfo& nextSyllable = units.syllables[cur.syllableIndex + 1];
    const AccentGroupInfo& prevGroup = units.accentGroups[cur.accentGroupIndex - 1];
    const AccentGroupInfo& grp = units.accentGroups[cur.accentGroupIndex];
    const AccentGroupInfo& nextGroup = units.accentGroups[cur.accentGroupIndex + 1];
    const SyntagmaInfo& prevSyntagma = units.syntagmas[cur.syntagmaIndex - 1];
    const SyntagmaInfo& syn = units.syntagmas[cur.syntagmaIndex];
    const SyntagmaInfo& nextSyntagma = units.syntagmas[cur.syntagmaIndex + 1];
    // The phrase list has no fillers, so only the phoneme's own phrase is read.
    const PhraseInfo& phr = units.phrases[cur.phraseIndex];
    return token::make<LabToken>(allocator,
                                 phonemeAt(units, index, -2), phonemeAt(units, index, -1), cur.phoneme,
                                 phonemeAt(units, index, 1), phonemeAt(units, index, 2),
                                 cur.positionForward, cur.positionBackward,
                                 prevSyllable.stressed, prevSyllable.accented, prevSyllable.phonemeCount,
                                 syl.stressed, syl.accented, syl.phonemeCount,
                                 syl.positionInGroupForward, syl.positionInGroupBackward,
                                 syl.positionInSyntagmaForward, syl.positionInSyntagmaBackward,
                                 syl.stressedBefore, syl.stressedAfter, syl.accentedBefore, syl.accentedAfter,
                                 syl.distanceToPrevStressed, syl.distanceToNextStressed,
                                 syl.distanceToPrevAccented, syl.distanceToNextAccented, syl.vowel,
                                 nextSyllable.stressed, nextSyllable.accented, nextSyllable.phonemeCount,
                                 String(prevGroup.gpos, allocator), prevGroup.syllableCount,
                                 String(grp.gpos, allocator), grp.syllableCount, grp.positionForward,
                                 grp.positionBackward, grp.contentBefore, grp.contentAfter,
                                 grp.distanceToPrevContent, grp.distanceToNextContent,
                                 String(nextGroup.gpos, allocator), nextGroup.syllableCount,
                                 prevSyntagma.accentGroupCount, prevSyntagma.secondCount,
                                 syn.accentGroupCount, syn.secondCount, syn.positionForward, syn.positionBackward,
                                 String(prevSyntagma.tone, allocator),
                                 nextSyntagma.accentGroupCount, nextSyntagma.secondCount,
                                 phr.syllableCount, phr.accentGroupCount, phr.syntagmaCount);
}

}

TokenPtr<LabToken> makeLab(AllocatorBase& allocator, const LabUnits& units, std::size_t index)
{
    const PhonemeInfo& phoneme = units.phonemes[index];
    if (isPause(phoneme.phoneme))
        return makePauseLab(allocator, units, index);
    TokenPtr<LabToken> lab = makePhonemeLab(allocator, units, index);
    // Only non-pause labels carry a text position, collected from the position token nearest
    // before the phoneme.
    lab->setTextPosition(phoneme.textPosition);
    return lab;
}

} } }
