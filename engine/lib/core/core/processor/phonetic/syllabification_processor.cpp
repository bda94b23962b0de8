/*
 * Inserts syllable marker tokens into the token list, one accent group at a time. run pairs each
 * accent-group start with its end and hands the span to divideGroup. divideGroup walks the span's
 * phonemes once. It keeps the phoneme count of the open syllable and the markers of the latest
 * boundary, so that a trailing consonant cluster can be folded back into the syllable before it.
 */
#include <core/processor/phonetic/syllabification_processor.h>

#include <core/data/data/phoneme.h>
#include <core/data/token/phoneme_token.h>
#include <core/data/token/syllable_end_token.h>
#include <core/data/token/syllable_start_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>

#include <cstddef>
#include <vector>

namespace tts { namespace engine {

namespace {

// Whether the consonant, taken as its hard counterpart when it has one, is a
// sonant: such a consonant closes the syllable of the vowel before it.
bool isSonant(Phoneme consonant)
{
    // A soft consonant is tested through its hard form; one with no hard form is tested as it is.
    const Phoneme hard = phoneme::getHardConsonant(consonant);
    return phoneme::isSonantConsonant(hard != PH_UNDEFINED ? hard : consonant);
}

// A boundary between two syllables of a group: the end of one and the start
// of the next.
struct Boundary
{
    TokenPtr<SyllableEndToken> end;
    TokenPtr<SyllableStartToken> start;
};

}

SyllabificationProcessor::SyllabificationProcessor(AllocatorBase& allocator, ResourceManager&, const DataBranch&,
                                                   const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void SyllabificationProcessor::run(TokenList& list)
{
    log().info() << "SyllabificationProcessor begin";
    forEachPair<AccentGroupStartToken, AccentGroupEndToken>(
        list, [&](const TokenPtr<AccentGroupStartToken>& start, const TokenPtr<AccentGroupEndToken>& end) {
            divideGroup(list, start, end);
        });
    log().info() << "SyllabificationProcessor end";
}

void SyllabificationProcessor::divideGroup(TokenList& list, const TokenPtr<AccentGroupStartToken>& start,
                                           const TokenPtr<AccentGroupEndToken>& end) const
{
    const std::vector<TokenPtr<PhonemeToken>> phonemes = tokensBetween<PhonemeToken>(list, start, end);
    if (phonemes.empty())
        return;
    // Opens the first syllable; each later start is added together with the end that precedes it.
    list.addBefore(phonemes.front(), token::make<SyllableStartToken>());

    // Only the latest boundary is kept, as only that one is ever undone.
    Boundary previous;
    int count = 0;
    for (std::size_t i = 0; i < phonemes.size(); ++i)
    {
        const TokenPtr<PhonemeToken>& cur = phonemes[i];
        ++count;
        const Phoneme c = cur->getValue();
        // A final consonant after an earlier boundary means no vowel came after that boundary. For
        // a s t, the end after a counts 1 and s t count 2, so merging leaves one end counting 3.
        if (i + 1 == phonemes.size())
        {
            if (phoneme::isConsonant(c) && previous.end)
            {
                count += previous.end->getCount();
                list.removeR(previous.end);
                list.removeR(previous.start);
            }
            list.addAfter(cur, token::make<SyllableEndToken>(count));
            return;
        }
        if (!phoneme::isVowel(c))
            continue;

        const TokenPtr<PhonemeToken>& next = phonemes[i + 1];
        const bool isNextConsonant = phoneme::isConsonant(next->getValue());
        // Exactly one consonant follows the vowel, so it closes this last syllable and the group
        // is done.
        if (isNextConsonant && i + 2 == phonemes.size())
        {
            list.addAfter(next, token::make<SyllableEndToken>(count + 1));
            return;
        }
        if (isNextConsonant && phoneme::isConsonant(phonemes[i + 2]->getValue()) && isSonant(next->getValue()))
        {
            // The sonant is visited again as the next phoneme and must not
            // be counted twice.
            previous.end = list.addAfter(next, token::make<SyllableEndToken>(count + 1));
            previous.start = list.addBefore(phonemes[i + 2], token::make<SyllableStartToken>());
            // Reaches 0 on the sonant's visit and 1 on phonemes[i + 2], the new syllable's first
            // phoneme.
            count = -1;
            continue;
        }
        // Otherwise the syllable ends at the vowel itself and the next one starts with whatever
        // follows it, consonant or vowel.
        previous.end = list.addAfter(cur, token::make<SyllableEndToken>(count));
        previous.start = list.addBefore(next, token::make<SyllableStartToken>());
        count = 0;
    }
}

} }
