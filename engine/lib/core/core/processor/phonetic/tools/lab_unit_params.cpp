#include <core/processor/phonetic/tools/lab_unit_params.h>

#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/tools/lab_units.h>

#include <algorithm>

namespace tts { namespace engine { namespace labGeneration {

namespace {

const char* const kContent = "content";

// Visits the runs of consecutive records that lie in one unit of a level
// above (equal `parent` index), as visit(parentIndex, first, last); records
// in no such unit (fillers, pauses) are skipped.
template <typename Record, typename Visit>
void forEachRun(UnitList<Record>& records, int Record::*parent, Visit visit)
{
    for (auto first = records.begin(); first != records.end();)
    {
        const int index = (*first).*parent;
        const auto last =
            std::find_if(first, records.end(), [&](const Record& record) { return record.*parent != index; });
        if (index >= 0)
            visit(index, first, last);
        first = last;
    }
}

// The records [first, last) lie in order inside the unit left...right, each
// marked by its own token of class T. Gives each the 1-based position of
// that token among all tokens of class T inside the unit, counted from the
// front and from the back.
template <typename T, typename Record, typename Iterator>
void setPositions(TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right, Iterator first,
                  Iterator last, TokenPtr<T> Record::*token, int Record::*forward, int Record::*backward)
{
    const int count = static_cast<int>(list.count<T>(left, right));
    int position = 0;
    forEachToken<T>(
        list,
        [&](const TokenPtr<T>& current) {
            ++position;
            if (first != last && (*first).*token == current)
            {
                (*first).*forward = position;
                (*first).*backward = count - position + 1;
                ++first;
            }
        },
        left, right);
}

// For the records [first, last) of one unit: how many of them carry `flag`
// up to and including each record (before), and from it to the last (after).
template <typename Record, typename Iterator>
void countFlagged(Iterator first, Iterator last, bool Record::*flag, int Record::*before, int Record::*after)
{
    int count = 0;
    for (Iterator record = first; record != last; ++record)
    {
        count += (*record).*flag ? 1 : 0;
        (*record).*before = count;
    }
    count = 0;
    for (Iterator record = last; record != first;)
    {
        --record;
        count += (*record).*flag ? 1 : 0;
        (*record).*after = count;
    }
}

template <typename T>
int countTokens(const TokenList& list, const TokenList::Ptr& start, const TokenList::Ptr& end)
{
    return static_cast<int>(list.count<T>(start, end));
}

void calcPhonemeParams(TokenList& list, LabUnits& units)
{
    forEachRun(units.phonemes, &PhonemeInfo::syllableIndex, [&](int index, auto first, auto last) {
        const SyllableInfo& syllable = units.syllables[index];
        setPositions(list, syllable.start, syllable.end, first, last, &PhonemeInfo::token,
                     &PhonemeInfo::positionForward, &PhonemeInfo::positionBackward);
    });
}

// The syllable's first vowel tells whether it is stressed; a syllable
// without a vowel is not.
void calcSyllableContent(TokenList& list, SyllableInfo& syllable)
{
    syllable.phonemeCount = 0;
    forEachToken<PhonemeToken>(
        list,
        [&](const TokenPtr<PhonemeToken>& token) {
            ++syllable.phonemeCount;
            if (syllable.vowel == PH_UNDEFINED && phoneme::isVowel(token->getValue()))
            {
                syllable.vowel = token->getValue();
                syllable.stressed = syllable.accented = phoneme::isStressedVowel(syllable.vowel);
            }
        },
        syllable.start, syllable.end);
}

// Distances to the nearest stressed syllable on either side, across
// syntagma and phrase borders. The fillers at the ends count as syllables,
// so with no stressed syllable on a side the distance reaches the filler
// and one step beyond it.
void calcStressDistances(UnitList<SyllableInfo>& syllables)
{
    const int count = static_cast<int>(syllables.size());
    int previous = -1;
    for (int i = 0; i < count; ++i)
    {
        if (syllables[i].start)
            syllables[i].distanceToPrevStressed = i - previous;
        if (syllables[i].stressed)
            previous = i;
    }
    int next = count;
    for (int i = count - 1; i >= 0; --i)
    {
        if (syllables[i].start)
            syllables[i].distanceToNextStressed = next - i;
        if (syllables[i].stressed)
            next = i;
    }
}

void calcSyllableParams(TokenList& list, LabUnits& units)
{
    for (SyllableInfo& syllable : units.syllables)
        if (syllable.start)
            calcSyllableContent(list, syllable);
    forEachRun(units.syllables, &SyllableInfo::accentGroupIndex, [&](int index, auto first, auto last) {
        const AccentGroupInfo& group = units.accentGroups[index];
        setPositions(list, group.start, group.end, first, last, &SyllableInfo::start,
                     &SyllableInfo::positionInGroupForward, &SyllableInfo::positionInGroupBackward);
    });
    forEachRun(units.syllables, &SyllableInfo::syntagmaIndex, [&](int index, auto first, auto last) {
        const SyntagmaInfo& syntagma = units.syntagmas[index];
        setPositions(list, syntagma.start, syntagma.end, first, last, &SyllableInfo::start,
                     &SyllableInfo::positionInSyntagmaForward, &SyllableInfo::positionInSyntagmaBackward);
        countFlagged(first, last, &SyllableInfo::stressed, &SyllableInfo::stressedBefore,
                     &SyllableInfo::stressedAfter);
    });
    calcStressDistances(units.syllables);
    // A syllable is accented exactly when it is stressed.
    for (SyllableInfo& syllable : units.syllables)
    {
        syllable.accentedBefore = syllable.stressedBefore;
        syllable.accentedAfter = syllable.stressedAfter;
        syllable.distanceToPrevAccented = syllable.distanceToPrevStressed;
        syllable.distanceToNextAccented = syllable.distanceToNextStressed;
    }
}

void calcAccentGroupParams(TokenList& list, LabUnits& units)
{
    const int lastFiller = static_cast<int>(units.accentGroups.size()) - 1;
    for (int i = 1; i < lastFiller; ++i)
    {
        AccentGroupInfo& group = units.accentGroups[i];
        group.gpos = kContent;
        group.isContent = true;
        group.syllableCount = countTokens<SyllableStartToken>(list, group.start, group.end);
        // Every group is a content group, one step from the previous one;
        // the text's last group has 2 here, as the labels the voices know
        // have it.
        group.distanceToPrevContent = i == lastFiller - 1 ? 2 : 1;
        group.distanceToNextContent = 0;
    }
    forEachRun(units.accentGroups, &AccentGroupInfo::syntagmaIndex, [&](int index, auto first, auto last) {
        const SyntagmaInfo& syntagma = units.syntagmas[index];
        setPositions(list, syntagma.start, syntagma.end, first, last, &AccentGroupInfo::start,
                     &AccentGroupInfo::positionForward, &AccentGroupInfo::positionBackward);
        countFlagged(first, last, &AccentGroupInfo::isContent, &AccentGroupInfo::contentBefore,
                     &AccentGroupInfo::contentAfter);
    });
}

void calcSyntagmaParams(TokenList& list, LabUnits& units)
{
    for (SyntagmaInfo& syntagma : units.syntagmas)
        if (syntagma.start)
            syntagma.accentGroupCount = countTokens<AccentGroupStartToken>(list, syntagma.start, syntagma.end);
    forEachRun(units.syntagmas, &SyntagmaInfo::phraseIndex, [&](int index, auto first, auto last) {
        const PhraseInfo& phrase = units.phrases[index];
        setPositions(list, phrase.start, phrase.end, first, last, &SyntagmaInfo::start, &SyntagmaInfo::positionForward,
                     &SyntagmaInfo::positionBackward);
    });
}

void calcPhraseParams(TokenList& list, LabUnits& units)
{
    for (PhraseInfo& phrase : units.phrases)
    {
        phrase.syllableCount = countTokens<SyllableStartToken>(list, phrase.start, phrase.end);
        phrase.accentGroupCount = countTokens<AccentGroupStartToken>(list, phrase.start, phrase.end);
        phrase.syntagmaCount = countTokens<SyntagmaStartToken>(list, phrase.start, phrase.end);
    }
}

}

void calcUnitParams(TokenList& list, LabUnits& units)
{
    calcPhonemeParams(list, units);
    calcSyllableParams(list, units);
    calcAccentGroupParams(list, units);
    calcSyntagmaParams(list, units);
    calcPhraseParams(list, units);
}

} } }
