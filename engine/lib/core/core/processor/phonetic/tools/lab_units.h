#pragma once

#include <base/memory/stl_allocator.h>
#include <core/data/data/phoneme.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/syllable_end_token.h>
#include <core/data/token/syllable_start_token.h>
#include <core/data/token/syntagma_end_token.h>
#include <core/data/token/syntagma_start_token.h>

#include <vector>

namespace tts { namespace engine { namespace labGeneration {

// The working context of label generation: one record per unit of the token
// list, level by level, in list order. Indices are positions in these lists
// and -1 means none; an int feature of -1 does not apply. A record with its
// initial values and no tokens is a filler: fillers frame the syntagma,
// accent-group, syllable and phoneme lists so that the outermost labels have
// neighbours to read.

struct PhraseInfo
{
    TokenPtr<PhraseStartToken> start;
    TokenPtr<PhraseEndToken> end;
    int syllableCount = -1;
    int accentGroupCount = -1;
    int syntagmaCount = -1;
};

struct SyntagmaInfo
{
    TokenPtr<SyntagmaStartToken> start;
    TokenPtr<SyntagmaEndToken> end;
    int accentGroupCount = -1;
    // The labels carry the field, but nothing fills it.
    int secondCount = -1;
    int positionForward = -1;
    int positionBackward = -1;
    const char* tone = "NONE";
    int phraseIndex = -1;
};

struct AccentGroupInfo
{
    TokenPtr<AccentGroupStartToken> start;
    TokenPtr<AccentGroupEndToken> end;
    const char* gpos = "x";
    bool isContent = false;
    int syllableCount = -1;
    int positionForward = -1;
    int positionBackward = -1;
    int contentBefore = -1;
    int contentAfter = -1;
    int distanceToPrevContent = -1;
    int distanceToNextContent = -1;
    int syntagmaIndex = -1;
    int phraseIndex = -1;
};

struct SyllableInfo
{
    TokenPtr<SyllableStartToken> start;
    TokenPtr<SyllableEndToken> end;
    Phoneme vowel = PH_UNDEFINED;
    bool stressed = false;
    bool accented = false;
    int phonemeCount = -1;
    int positionInGroupForward = -1;
    int positionInGroupBackward = -1;
    int positionInSyntagmaForward = -1;
    int positionInSyntagmaBackward = -1;
    int stressedBefore = -1;
    int stressedAfter = -1;
    int accentedBefore = -1;
    int accentedAfter = -1;
    int distanceToPrevStressed = -1;
    int distanceToNextStressed = -1;
    int distanceToPrevAccented = -1;
    int distanceToNextAccented = -1;
    int accentGroupIndex = -1;
    int syntagmaIndex = -1;
    int phraseIndex = -1;
};

// One entry per label: a phoneme of the list, a pause between units, or a
// filler (no token, phoneme PH_UNDEFINED) at either end.
struct PhonemeInfo
{
    TokenPtr<PhonemeToken> token;
    Phoneme phoneme = PH_UNDEFINED;
    int positionForward = -1;
    int positionBackward = -1;
    int syllableIndex = -1;
    int accentGroupIndex = -1;
    int syntagmaIndex = -1;
    int phraseIndex = -1;
    // The text offset of the word the phoneme belongs to (its position
    // token's value), -1 when it has none.
    int textPosition = -1;
};

template <typename T>
using UnitList = std::vector<T, StlAllocator<T>>;

struct LabUnits
{
    explicit LabUnits(AllocatorBase& allocator)
        : phrases(StlAllocator<PhraseInfo>(allocator))
        , syntagmas(StlAllocator<SyntagmaInfo>(allocator))
        , accentGroups(StlAllocator<AccentGroupInfo>(allocator))
        , syllables(StlAllocator<SyllableInfo>(allocator))
        , phonemes(StlAllocator<PhonemeInfo>(allocator))
    {
    }

    UnitList<PhraseInfo> phrases;
    UnitList<SyntagmaInfo> syntagmas;
    UnitList<AccentGroupInfo> accentGroups;
    UnitList<SyllableInfo> syllables;
    UnitList<PhonemeInfo> phonemes;
};

} } }
