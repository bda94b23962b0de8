/*
 * Builds the unit records for label making in one pass over the token list. collect brackets the
 * text with fillers and pauses. It then walks phrases and, within each, the syntagmas, accent
 * groups, syllables and phonemes in nesting order, each level searching only between its parent's
 * start and end tokens. Every record is pushed before its children are collected. A child
 * therefore reads its parents' indices as the last index of each parent list.
 */
#include <core/processor/phonetic/tools/lab_unit_collection.h>

#include <core/data/token/position_token.h>
#include <core/data/token_list.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/phonetic/tools/lab_units.h>

namespace tts { namespace engine { namespace labGeneration {

namespace {

// The index of the record appended last: while the units inside a unit are
// collected, its record is the last of its list.
template <typename T>
int lastIndex(const UnitList<T>& records)
{
    // -1 while the list is still empty.
    return static_cast<int>(records.size()) - 1;
}

class UnitCollector
{
public:
    UnitCollector(TokenList& list, LabUnits& units) : m_list(list), m_units(units), m_positions(list) {}

    void collect()
    {
        // The fillers come first and last, so the pauses sit between them and the text.
        appendFillers();
        appendPauses(1);
        forEachPair<PhraseStartToken, PhraseEndToken>(m_list, [&](const auto& start, const auto& end) {
            // phrases is empty only before the first phrase is pushed, so the two pauses separate
            // phrases and never precede the first.
            if (!m_units.phrases.empty())
                appendPauses(2);
            collectPhrase(start, end);
        });
        appendPauses(1);
        appendFillers();
    }

private:
    // The fillers at one end of the text: one record each in the syntagma,
    // accent-group and syllable lists, two in the phoneme list; the phrase
    // list has none.
    void appendFillers()
    {
        m_units.syntagmas.emplace_back();
        m_units.accentGroups.emplace_back();
        m_units.syllables.emplace_back();
        // Two default records here against one in the other lists, so a phoneme label can look two
        // entries away on each side.
        m_units.phonemes.resize(m_units.phonemes.size() + 2);
    }

    void appendPauses(int count)
    {
        PhonemeInfo pause;
        pause.phoneme = PH_PAU;
        // count copies of one pause record, with no token and no unit indices set here.
        m_units.phonemes.insert(m_units.phonemes.end(), count, pause);
    }

    void collectPhrase(const TokenPtr<PhraseStartToken>& start, const TokenPtr<PhraseEndToken>& end)
    {
        m_units.phrases.push_back(PhraseInfo{start, end});
        bool isFirst = true;
        forEachPair<SyntagmaStartToken, SyntagmaEndToken>(
            m_list,
            [&](const auto& syntagmaStart, const auto& syntagmaEnd) {
                // The first syntagma of a phrase follows the phrase pauses directly; each later
                // one is preceded by a single pause.
                if (!isFirst)
                    appendPauses(1);
                isFirst = false;
                collectSyntagma(syntagmaStart, syntagmaEnd);
            },
            start, end);
    }

    void collectSyntagma(const TokenPtr<SyntagmaStartToken>& start, const TokenPtr<SyntagmaEndToken>& end)
    {
        SyntagmaInfo syntagma;
        syntagma.start = start;
        syntagma.end = end;
        // At least 0 here, since collectPhrase pushed the phrase before walking its syntagmas.
        syntagma.phraseIndex = lastIndex(m_units.phrases);
        m_units.syntagmas.push_back(syntagma);
        forEachPair<AccentGroupStartToken, AccentGroupEndToken>(
            m_list, [&](const auto& groupStart, const auto& groupEnd) { collectAccentGroup(groupStart, groupEnd); },
            start, end);
    }

    void collectAccentGroup(const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<AccentGroupEndToken>& end)
    {
        AccentGroupInfo group;
        group.start = start;
        group.end = end;
        group.syntagmaIndex = lastIndex(m_units.syntagmas);
        group.phraseIndex = lastIndex(m_units.phrases);
        m_units.accentGroups.push_back(group);
        forEachPair<SyllableStartToken, SyllableEndToken>(
            m_list, [&](const auto& syllableStart, const auto& syllableEnd) { collectSyllable(syllableStart, syllableEnd); },
            start, end);
    }

    void collectSyllable(const TokenPtr<SyllableStartToken>& start, const TokenPtr<SyllableEndToken>& end)
    {
        SyllableInfo syllable;
        syllable.start = start;
        syllable.end = end;
        syllable.accentGroupIndex = lastIndex(m_units.accentGroups);
        syllable.syntagmaIndex = lastIndex(m_units.syntagmas);
        syllable.phraseIndex = lastIndex(m_units.phrases);
        m_units.syllables.push_back(syllable);
        // Phonemes are searched only between this syllable's own markers, so a phoneme outside
        // every syllable gets no record.
        forEachToken<PhonemeToken>(m_list, [&](const auto& token) { collectPhoneme(token); }, start, end);
    }

    void collectPhoneme(const TokenPtr<PhonemeToken>& token)
    {
        PhonemeInfo phoneme;
        phoneme.token = token;
        phoneme.phoneme = token->getValue();
        phoneme.syllableIndex = lastIndex(m_units.syllables);
        phoneme.accentGroupIndex = lastIndex(m_units.accentGroups);
        phoneme.syntagmaIndex = lastIndex(m_units.syntagmas);
        phoneme.phraseIndex = lastIndex(m_units.phrases);
        // Every word stays behind the position token of the text it came from.
        if (const TokenPtr<PositionToken>& position = m_positions.of(token))
            phoneme.textPosition = position->getValue();
        m_units.phonemes.push_back(phoneme);
    }

    TokenList& m_list;
    LabUnits& m_units;
    // Phonemes are collected in list order.
    NearestBefore<PositionToken> m_positions;
};

}

void collectUnits(TokenList& list, LabUnits& units)
{
    // A temporary collector does the whole pass; units must start empty for the fillers to open
    // each list.
    UnitCollector(list, units).collect();
}

} } }
