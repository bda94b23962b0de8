/*
 * Checks calcUnitParams against a slow reference computation. For each of forty seeds it builds a
 * random syllabified token list and lets collectUnits gather its units. One copy of the units goes
 * through calcUnitParams; the other goes through referenceParams, which recomputes every count and
 * position by walking the list between each unit's start and end tokens. The label text made for
 * each phoneme must match between the two copies. The total of phonemes with a token, summed over
 * all seeds, must pass 400, so the comparison is not run only on near-empty lists.
 */
#include <core/processor/phonetic/tools/lab_unit_params.h>

#include <core/data/token_list.h>
#include <core/processor/phonetic/tools/lab_making.h>
#include <core/processor/phonetic/tools/lab_unit_collection.h>
#include <core/processor/phonetic/tools/lab_units.h>
#include <core_test/syllabified_list_builder.h>
#include <core_test/token_fixture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace tts::engine;
using namespace tts::engine::labGeneration;

namespace {

// ---- The features computed the plain way: every count and every position
// walks the list or the records again, as the label layout defines them.

template <typename T>
int positionFromStart(const TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right,
                      const TokenList::Ptr& token)
{
    // The position is 1-based among the T tokens between left and right, counted from the left;
    // findR from a null pointer yields the first one. For phonemes k, o, t in a syllable, o gives
    // 2, and a token that is not found gives -1.
    int position = 0;
    for (TokenPtr<T> t = list.findR<T>(TokenList::Ptr(), left, right); t; t = list.findR<T>(t, left, right))
    {
        ++position;
        if (t == token)
            return position;
    }
    return -1;
}

template <typename T>
int positionFromEnd(const TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right,
                    const TokenList::Ptr& token)
{
    // This mirrors positionFromStart but walks right to left with findL, so in k, o, t the phoneme
    // t gives 1 and k gives 3.
    int position = 0;
    for (TokenPtr<T> t = list.findL<T>(TokenList::Ptr(), left, right); t; t = list.findL<T>(t, left, right))
    {
        ++position;
        if (t == token)
            return position;
    }
    return -1;
}

template <typename T>
int countOf(const TokenList& list, const TokenList::Ptr& left, const TokenList::Ptr& right)
{
    // The count of T tokens between the bounds, narrowed to int to match the label fields.
    return static_cast<int>(list.count<T>(left, right));
}

void referencePhonemeParams(const TokenList& list, LabUnits& units)
{
    for (PhonemeInfo& phoneme : units.phonemes)
    {
        // Phoneme entries without a token get no positions and keep whatever collectUnits gave
        // them.
        if (!phoneme.token)
            continue;
        const SyllableInfo& syllable = units.syllables[phoneme.syllableIndex];
        phoneme.positionForward = positionFromStart<PhonemeToken>(list, syllable.start, syllable.end, phoneme.token);
        phoneme.positionBackward = positionFromEnd<PhonemeToken>(list, syllable.start, syllable.end, phoneme.token);
    }
}

void referenceSyllableParams(const TokenList& list, LabUnits& units)
{
    UnitList<SyllableInfo>& syllables = units.syllables;
    const int count = static_cast<int>(syllables.size());
    // First pass. The first vowel between the syllable's start and end sets vowel, stressed and
    // accented. The second pass reads the stressed flags of later syllables too, so every syllable
    // must be done here first.
    for (SyllableInfo& s : syllables)
    {
        if (!s.start || !s.end)
            continue;
        for (TokenPtr<PhonemeToken> p = list.findR<PhonemeToken>(TokenList::Ptr(), s.start, s.end); p;
             p = list.findR<PhonemeToken>(p, s.start, s.end))
            if (phoneme::isVowel(p->getValue()))
            {
                s.vowel = p->getValue();
                // This reference treats a syllable as accented exactly when its vowel is stressed.
                s.stressed = s.accented = phoneme::isStressedVowel(s.vowel);
                break;
            }
        s.phonemeCount = countOf<PhonemeToken>(list, s.start, s.end);
    }
    // Second pass: positions within the accent group and the syntagma, plus stress counts and
    // distances, all read from the flags that the first pass set.
    for (int i = 0; i < count; ++i)
    {
        SyllableInfo& s = syllables[i];
        if (!s.start || !s.end)
            continue;
        const AccentGroupInfo& group = units.accentGroups[s.accentGroupIndex];
        const SyntagmaInfo& syntagma = units.syntagmas[s.syntagmaIndex];
        s.positionInGroupForward = positionFromStart<SyllableStartToken>(list, group.start, group.end, s.start);
        s.positionInGroupBackward = positionFromEnd<SyllableStartToken>(list, group.start, group.end, s.start);
        s.positionInSyntagmaForward = positionFromStart<SyllableStartToken>(list, syntagma.start, syntagma.end, s.start);
        s.positionInSyntagmaBackward = positionFromEnd<SyllableStartToken>(list, syntagma.start, syntagma.end, s.start);

        s.stressedBefore = 0;
        // Counts the stressed syllables at indexes 0 to i that share s's syntagma, s itself
        // included.
        for (int j = 0; j <= i; ++j)
            s.stressedBefore += syllables[j].syntagmaIndex == s.syntagmaIndex && syllables[j].stressed;
        s.stressedAfter = 0;
        for (int j = count - 1; j >= std::max(i, 1); --j)
            s.stressedAfter += syllables[j].syntagmaIndex == s.syntagmaIndex && syllables[j].stressed;
        // The accented counts copy the stressed ones, because accented equals stressed here.
        s.accentedBefore = s.stressedBefore;
        s.accentedAfter = s.stressedAfter;

        // Counts up while walking to i and drops to 0 at each earlier stressed syllable. With
        // stress only at index 1 and i = 4, the steps give 1, then 0 after index 1, then 1, 2, 3,
        // so the result is 3. With no earlier stress the result is i + 1.
        int distance = 0;
        for (int j = 0; j <= i; ++j)
        {
            ++distance;
            if (j != i && syllables[j].stressed)
                distance = 0;
        }
        s.distanceToPrevStressed = s.distanceToPrevAccented = distance;
        distance = 0;
        // Same count from the last syllable down to i, so with no later stress it is count - i.
        for (int j = count - 1; j >= i; --j)
        {
            ++distance;
            if (j != i && syllables[j].stressed)
                distance = 0;
        }
        s.distanceToNextStressed = s.distanceToNextAccented = distance;
    }
}

void referenceAccentGroupParams(const TokenList& list, LabUnits& units)
{
    UnitList<AccentGroupInfo>& groups = units.accentGroups;
    const int last = static_cast<int>(groups.size()) - 1;
    // Only entries 1 to last - 1 are computed. Each of them is marked as a content group before
    // the second loop, because contentBefore and contentAfter read the flags of all groups.
    for (int i = 1; i < last; ++i)
    {
        groups[i].gpos = "content";
        groups[i].isContent = true;
    }
    for (int i = 1; i < last; ++i)
    {
        AccentGroupInfo& g = groups[i];
        const SyntagmaInfo& syntagma = units.syntagmas[g.syntagmaIndex];
        // The syllable count is the number of syllable starts between the group's start and end.
        g.syllableCount = countOf<SyllableStartToken>(list, g.start, g.end);
        g.positionForward = positionFromStart<AccentGroupStartToken>(list, syntagma.start, syntagma.end, g.start);
        g.positionBackward = positionFromEnd<AccentGroupStartToken>(list, syntagma.start, syntagma.end, g.start);
        g.contentBefore = 0;
        // Counts content groups at indexes 0 to i that share the group's syntagma.
        for (int j = 0; j <= i; ++j)
            g.contentBefore += groups[j].syntagmaIndex == g.syntagmaIndex && groups[j].isContent;
        g.contentAfter = 0;
        for (int j = last - 1; j >= i; --j)
            g.contentAfter += groups[j].syntagmaIndex == g.syntagmaIndex && groups[j].isContent;

        int distance = 0;
        for (int j = 1; j <= i; ++j)
        {
            ++distance;
            if (j != i && groups[j].isContent)
                distance = 0;
        }
        for (int j = last - 1; j >= i; --j)
        {
            ++distance;
            if (j != i && groups[j].isContent)
                distance = 0;
        }
        g.distanceToPrevContent = distance;
        g.distanceToNextContent = 0;
    }
}

void referenceSyntagmaParams(const TokenList& list, LabUnits& units)
{
    const int last = static_cast<int>(units.syntagmas.size()) - 1;
    // As with accent groups, the first and last entries are left untouched, and the tone is always
    // "NONE".
    for (int i = 1; i < last; ++i)
    {
        SyntagmaInfo& s = units.syntagmas[i];
        const PhraseInfo& phrase = units.phrases[s.phraseIndex];
        s.accentGroupCount = countOf<AccentGroupStartToken>(list, s.start, s.end);
        s.positionForward = positionFromStart<SyntagmaStartToken>(list, phrase.start, phrase.end, s.start);
        s.positionBackward = positionFromEnd<SyntagmaStartToken>(list, phrase.start, phrase.end, s.start);
        s.tone = "NONE";
    }
}

void referencePhraseParams(const TokenList& list, LabUnits& units)
{
    // Unlike the other levels, every phrase entry is counted, the first and last included.
    for (PhraseInfo& p : units.phrases)
    {
        p.syllableCount = countOf<SyllableStartToken>(list, p.start, p.end);
        p.accentGroupCount = countOf<AccentGroupStartToken>(list, p.start, p.end);
        p.syntagmaCount = countOf<SyntagmaStartToken>(list, p.start, p.end);
    }
}

void referenceParams(const TokenList& list, LabUnits& units)
{
    // Each level is filled from the list and from the unit links that collectUnits set.
    referencePhonemeParams(list, units);
    referenceSyllableParams(list, units);
    referenceAccentGroupParams(list, units);
    referenceSyntagmaParams(list, units);
    referencePhraseParams(list, units);
}

// ---- Generated lists

class ListGenerator
{
public:
    // A fixed seed makes every run build the same list, so a failing seed can be replayed.
    explicit ListGenerator(unsigned seed) : m_random(seed) {}

    // Up to three phrases of up to three syntagmas of up to four accent
    // groups of up to three syllables of up to four phonemes; now and then
    // a word border inside a syllable, a phoneme outside any syllable or a
    // syllable outside any accent group.
    void generate(test::SyllabifiedListBuilder& b)
    {
        // Zero counts are possible at every level, so empty phrases, syntagmas, groups and
        // syllables are all produced.
        for (int phrase = between(0, 3); phrase > 0; --phrase)
        {
            b.phraseStart();
            for (int syntagma = between(0, 3); syntagma > 0; --syntagma)
            {
                b.syntagmaStart();
                for (int group = between(0, 4); group > 0; --group)
                {
                    generateGroup(b);
                    // After a group, one syllable out of ten is put straight into the syntagma,
                    // outside any accent group.
                    if (chance(10))
                        b.syllableStart().phoneme(anyPhoneme()).syllableEnd();
                }
                b.syntagmaEnd();
            }
            b.phraseEnd();
        }
    }

private:
    void generateGroup(test::SyllabifiedListBuilder& b)
    {
        b.accentGroupStart().wordStart();
        for (int syllable = between(0, 3); syllable > 0; --syllable)
        {
            // This phoneme comes before syllableStart, so it lies outside any syllable.
            if (chance(10))
                b.phoneme(anyPhoneme());
            b.syllableStart();
            for (int phoneme = between(0, 4); phoneme > 0; --phoneme)
            {
                b.phoneme(anyPhoneme());
                // Closing and reopening the word here puts a word border inside the current
                // syllable.
                if (chance(10))
                    b.wordEnd().wordStart();
            }
            b.syllableEnd();
        }
        b.wordEnd().accentGroupEnd();
    }

    // Both bounds are inclusive.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // True for draws 1 to 10 out of 1 to 100, that is, ten percent.
    bool chance(int percent) { return between(1, 100) <= percent; }
    std::string anyPhoneme()
    {
        static const char* const kPhonemes[] = {"aa", "oo", "ee", "a", "i", "u", "ae", "m", "t", "s", "j", "k"};
        // The index runs from 0 to 11, covering the twelve phonemes listed.
        return kPhonemes[between(0, static_cast<int>(std::size(kPhonemes)) - 1)];
    }

    std::mt19937 m_random;
};

std::vector<std::string> labelLines(AllocatorBase& allocator, const LabUnits& units)
{
    std::vector<std::string> lines;
    // Labels are made only for phoneme indexes 2 to size - 3. Writing the test as i + 2 < size
    // avoids unsigned underflow, and a list of fewer than five entries yields no lines.
    for (std::size_t i = 2; i + 2 < units.phonemes.size(); ++i)
    {
        String line(allocator);
        // makeLab builds the label for phoneme i from the units, and its text is appended to line.
        makeLab(allocator, units, i)->appendLabelText(line);
        lines.push_back(line.c_str());
    }
    return lines;
}

using LabUnitParamsTest = test::TokenFixture;

// The one-walk-per-level computation gives every label the values that the
// plain walks give, on lists of every shape the generator makes.
TEST_F(LabUnitParamsTest, AgreeWithThePlainComputationOnGeneratedLists)
{
    std::size_t phonemeLabels = 0;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        NullTokenListActionListener listener;
        TokenList list(env.allocator, listener);
        test::SyllabifiedListBuilder builder(list);
        ListGenerator(seed).generate(builder);

        LabUnits units(env.allocator);
        collectUnits(list, units);
        // The copy is taken before calcUnitParams, so both computations start from the same
        // collected units.
        LabUnits reference = units;
        calcUnitParams(list, units);
        referenceParams(list, reference);

        const std::vector<std::string> lines = labelLines(env.allocator, units);
        EXPECT_EQ(lines, labelLines(env.allocator, reference));
        // Only entries with a token count toward the size check below.
        phonemeLabels += std::count_if(units.phonemes.begin(), units.phonemes.end(),
                                       [](const PhonemeInfo& p) { return bool(p.token); });
    }
    // The lists are not all trivially small.
    EXPECT_GT(phonemeLabels, 400u);
}

} // namespace
