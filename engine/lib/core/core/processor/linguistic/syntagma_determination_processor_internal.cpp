/*
 * Performs the automatic division of a base syntagma without markup. firstLevelDivision cuts
 * before each punctuation mark and frames each piece with intonation found from its words. It then
 * moves a conjunction that ends a piece across the mark into the next piece, and dissolves the
 * base bounds. secondLevelDivision, which the caller runs on the resulting syntagmas, makes one
 * more cut before a predicate. It does so only when morphology use is on and the syntagma has at
 * least MaxSyntagmaSize accent groups. The proclitic dictionary decides whether a moved one-word
 * conjunction joins the next word's accent group.
 */
#include <core/processor/linguistic/syntagma_determination_processor_internal.h>

#include <base/log/log.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>
#include <core/processor/linguistic/tools/stress_markup.h>
#include <core/resource/resource/dictionary/data/word_list.h>
#include <core/resource/resource/dictionary/phrase_dictionary.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core/tools/parameters.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

namespace {

// The persons of a finite verb form.
const Person kFinitePersons[] = {PERSON_FIRST, PERSON_SECOND, PERSON_THIRD};

// A verb reading counts as finite if it has a first, second or third person, or any defined
// number, tense or mood.
bool isFiniteVerb(const WordForm& form)
{
    return form.getPartOfSpeech() == POS_VERB &&
           (std::find(std::begin(kFinitePersons), std::end(kFinitePersons), form.getPerson()) != std::end(kFinitePersons) ||
            form.getNumber() != NUMBER_UNDEFINED || form.getTense() != TENSE_UNDEFINED || form.getMood() != MOOD_UNDEFINED);
}

bool isShortParticiple(const WordForm& form)
{
    return form.getPartOfSpeech() == POS_PARTICIPLE && form.getShortness() == SHORTNESS_SHORT;
}

// A pronoun standing for a noun: the subject a predicate may follow.
bool isPronounSubject(const WordToken& word)
{
    const WordToken::FormsList& forms = word.getFormsList();
    // Any one reading is enough, so an ambiguous word with a noun-like pronoun reading counts.
    return std::any_of(forms.begin(), forms.end(), [](const WordForm& form) {
        return form.getPartOfSpeech() == POS_PRONOUN && form.getPronounPartOfSpeechCategory() == PRONOUN_POS_NOUN;
    });
}

// Where a word that leans on `word` goes: right before it, or before the
// stress tag that opens the markup `word` begins, so that the markup still
// covers one word.
TokenList::Ptr placeBefore(const TokenList& list, const TokenPtr<WordToken>& word)
{
    const StressMarkup markup = stressMarkupOf(list, word);
    // The markup start is used only when no word lies between it and word, that is, when word is
    // the first word the markup covers.
    if (markup.start && !list.findL<WordToken>(word, markup.start))
        return markup.start;
    return word;
}

}

SyntagmaDeterminationProcessorInternal::SyntagmaDeterminationProcessorInternal(AllocatorBase& allocator,
                                                                               ResourceManager& resources,
                                                                               const DataBranch& parameters,
                                                                               const EntityLog& log)
    : m_allocator(allocator)
    , m_log(log)
    , m_intonation(resources, parameters)
    , m_modalVerbs(parameters::resource<SimpleDictionary>(resources, parameters, "ModalVerbsDict"))
    , m_rightJoinDict(parameters::resource<SimpleDictionary>(resources, parameters, "AGRightJoinDict"))
    , m_maxSyntagmaSize(parameters::number<std::uint16_t>(parameters, "MaxSyntagmaSize"))
    , m_useMorphForSynt(parameters::flag(parameters, "UseMorphForSynt"))
{
}

void SyntagmaDeterminationProcessorInternal::firstLevelDivision(TokenList& list, TokenPtr<SyntagmaStartToken>& start,
                                                                TokenPtr<SyntagmaEndToken>& end) const
{
    // A base syntagma with no punctuation mark inside it stays as it is.
    if (!list.findR<PunctuationMarkToken>(TokenList::Ptr(), start, end))
        return;
    for (TokenPtr<PunctuationMarkToken> mark = list.findR<PunctuationMarkToken>(TokenList::Ptr(), start, end); mark;
         mark = list.findR<PunctuationMarkToken>(mark, start, end))
    {
        // A failed cut ends the division at this point, before the words after the last cut are
        // framed.
        if (!cutBefore(list, mark, start, end))
            return;
    }
    // The words after the last cut.
    const TokenList::Ptr lastCut = list.findL<SyntagmaEndToken>(TokenList::Ptr(), start, end);
    frameWithIntonation(list, list.findR<WordToken>(lastCut, start, end),
                        list.findL<WordToken>(TokenList::Ptr(), start, end), start->hasManualSyntMarkup());

    // Pieces are visited only once all of them exist, because moving a conjunction needs the next
    // piece's start token.
    forEachPair<SyntagmaStartToken, SyntagmaEndToken>(
        list,
        [&](const TokenPtr<SyntagmaStartToken>& pieceStart, const TokenPtr<SyntagmaEndToken>& pieceEnd) {
            moveConjunction(list, Syntagma{pieceStart, pieceEnd}, end);
        },
        start, end);
    SyntagmaTools::dissolve(list, start, end);
}

bool SyntagmaDeterminationProcessorInternal::cutBefore(TokenList& list, const TokenPtr<PunctuationMarkToken>& mark,
                                                       const TokenPtr<SyntagmaStartToken>& start,
                                                       const TokenPtr<SyntagmaEndToken>& end) const
{
    // This finds the nearest word or syntagma end to the left. A syntagma end there means the mark
    // directly follows the previous cut, as with two marks in a row, and no cut is made.
    const TokenList::Ptr before = list.findL(TokenMask{TT_WORD, TT_SYNTAGMA_END}, mark, start, end);
    if (!before || before->type() != TT_WORD)
    {
        m_log.warning() << "Can't split base syntagma. There is no words before punctuation mark '" << mark->getValue()
                        << "'";
        return false;
    }
    // A mark with no word after it inside the base syntagma would leave an empty last piece.
    if (!list.findR<WordToken>(mark, start, end))
    {
        m_log.warning() << "Can't split base syntagma. There is no words after punctuation mark '" << mark->getValue()
                        << "'";
        return false;
    }
    // With no earlier cut, previousCut is null and the piece starts at the first word of the base
    // syntagma.
    const TokenList::Ptr previousCut = list.findL<SyntagmaEndToken>(mark, start, end);
    frameWithIntonation(list, list.findR<WordToken>(previousCut, start, end), tokenCast<WordToken>(before), false);
    return true;
}

void SyntagmaDeterminationProcessorInternal::frameWithIntonation(TokenList& list, const TokenPtr<WordToken>& first,
                                                                 const TokenPtr<WordToken>& last,
                                                                 bool hasManualSyntMarkup) const
{
    const PauseType pause = SyntagmaTools::findIntonationType(list, first, last, m_intonation);
    SyntagmaTools::frameBySyntagma(list, first, last, SyntagmaTools::getContourType(pause), pause, true,
                                   hasManualSyntMarkup);
}

void SyntagmaDeterminationProcessorInternal::moveConjunction(TokenList& list, const Syntagma& piece,
                                                             const TokenList::Ptr& baseEnd) const
{
    // Only a piece that ends before a punctuation mark, with a following
    // piece inside the same base syntagma, hands its conjunction on.
    const TokenList::Ptr boundary =
        list.findR(TokenMask{TT_PUNCTUATION_MARK, TT_SYNTAGMA_START}, piece.end, TokenList::Ptr(), baseEnd);
    const TokenPtr<SyntagmaStartToken> following = list.findR<SyntagmaStartToken>(piece.end, TokenList::Ptr(), baseEnd);
    // boundary is the first mark or syntagma start after the piece. If a start comes first, no
    // mark separates the two pieces and nothing moves.
    if (!boundary || boundary->type() != TT_PUNCTUATION_MARK || !following)
        return;
    const TokenPtr<WordToken> conjunction = trailingConjunction(list, piece);
    if (!conjunction)
        return;

    const TokenPtr<PunctuationMarkToken> mark = tokenCast<PunctuationMarkToken>(boundary);
    const TokenList::Ptr groupStart = list.findL<AccentGroupStartToken>(conjunction, piece.start, piece.end);
    const TokenList::Ptr groupEnd = list.findR<AccentGroupEndToken>(conjunction, piece.start, piece.end);
    const TokenPtr<WordToken> nextWord = list.findR<WordToken>(following);

    // The piece end moves in front of the conjunction's accent group, and the next piece's start
    // follows it, so that group and the rest of the piece pass to the next piece. The mark is
    // recreated after the new end so it still stands between the two. Example: [w1 w2 c] END mark
    // START [w3] becomes [w1 w2] END mark START [c w3].
    list.removeR(piece.end);
    const TokenPtr<SyntagmaEndToken> newEnd = list.addBefore(groupStart, token::make<SyntagmaEndToken>());
    list.addBefore(groupStart,
                   token::make<SyntagmaStartToken>(following->getContour(), following->getPause(),
                                                   following->canBeSplitted(), following->hasManualSyntMarkup()));
    list.removeR(following);
    list.addAfter(newEnd, token::make<PunctuationMarkToken>(m_allocator, mark->getValue(), mark->getCategory()));
    list.removeR(mark);

    // Only a conjunction that is alone in its accent group and listed as a proclitic gives up its
    // own group and joins the next word's group.
    if (list.count<WordToken>(groupStart, groupEnd) == 1 && m_rightJoinDict->contains(conjunction->getValue()))
        joinConjunction(list, conjunction, groupStart, groupEnd, nextWord);
}

TokenPtr<WordToken> SyntagmaDeterminationProcessorInternal::trailingConjunction(const TokenList& list,
                                                                                const Syntagma& piece) const
{
    // The piece's last words, in text order.
    dictionary::WordList tail;
    // Grows the tail one word at a time from the piece end and returns the leftmost word of the
    // first tail the conjunction dictionary matches, so a multi-word conjunction is found through
    // its first word.
    for (TokenPtr<WordToken> word = list.findL<WordToken>(TokenList::Ptr(), piece.start, piece.end); word;
         word = list.findL<WordToken>(word, piece.start, piece.end))
    {
        tail.insert(tail.begin(), word->getValue());
        const TokenList::Ptr group = list.findL<AccentGroupStartToken>(word, piece.start, piece.end);
        // The word's group must not be the piece's first one, so at least one accent group stays
        // in the piece after the move.
        if (group && list.findL<AccentGroupStartToken>(group, piece.start, piece.end) &&
            m_intonation.conjunctions->matchUpTo(tail, tail.end()))
            return word;
    }
    return TokenPtr<WordToken>();
}

void SyntagmaDeterminationProcessorInternal::joinConjunction(TokenList& list, const TokenPtr<WordToken>& conjunction,
                                                             const TokenList::Ptr& groupStart,
                                                             const TokenList::Ptr& groupEnd,
                                                             const TokenPtr<WordToken>& nextWord) const
{
    // The conjunction is recreated from its value and case in front of the next word, outside any
    // stress markup that begins there. Its old token and group bounds are then removed.
    list.addBefore(placeBefore(list, nextWord),
                   token::make<WordToken>(m_allocator, conjunction->getValue(), conjunction->getCase()));
    list.removeR(groupStart);
    list.removeR(groupEnd);
    list.removeR(conjunction);
}

bool SyntagmaDeterminationProcessorInternal::secondLevelDivision(TokenList& list,
                                                                 const TokenPtr<SyntagmaStartToken>& start,
                                                                 const TokenPtr<SyntagmaEndToken>& end) const
{
    // Example: with MaxSyntagmaSize 5, a syntagma of four accent groups is never cut. With five or
    // more, the first word that yields a cut decides. With UseMorphForSynt off, nothing is cut.
    if (!m_useMorphForSynt || list.count<AccentGroupStartToken>(start, end) < m_maxSyntagmaSize)
        return false;
    for (TokenPtr<WordToken> word = list.findR<WordToken>(TokenList::Ptr(), start, end); word;
         word = list.findR<WordToken>(word, start, end))
    {
        const TokenList::Ptr cut = predicateCut(list, word, start, end);
        if (!cut)
            continue;
        // The second part keeps the ending, so the intonation, of the whole.
        list.addBefore(cut, token::make<SyntagmaStartToken>(start->getContour(), start->getPause(), true,
                                                            start->hasManualSyntMarkup()));
        // The new start before the cut keeps the whole's contour and pause and stays splittable.
        // last is the final word of the first part.
        const TokenPtr<WordToken> last = list.findL<WordToken>(cut, start, end);
        // The first part's pause is computed from its own words. The old start is then replaced by
        // one with that pause and the matching contour.
        const PauseType pause = SyntagmaTools::findIntonationType(
            list, list.findR<WordToken>(TokenList::Ptr(), start, end), last, m_intonation);
        // The end goes after the accent group of the last word, so that group stays whole in the
        // first part.
        list.addAfter(list.findR<AccentGroupEndToken>(last, start, end), token::make<SyntagmaEndToken>());
        list.replace(start, token::make<SyntagmaStartToken>(SyntagmaTools::getContourType(pause), pause,
                                                            start->canBeSplitted(), start->hasManualSyntMarkup()));
        return true;
    }
    return false;
}

TokenList::Ptr SyntagmaDeterminationProcessorInternal::predicateCut(const TokenList& list,
                                                                    const TokenPtr<WordToken>& word,
                                                                    const TokenPtr<SyntagmaStartToken>& start,
                                                                    const TokenPtr<SyntagmaEndToken>& end) const
{
    if (!isPredicate(*word))
        return TokenList::Ptr();
    // A punctuation mark right before the predicate, or no word before it, rules out a cut.
    const TokenList::Ptr previous = list.findL(TokenMask{TT_WORD, TT_PUNCTUATION_MARK}, word, start, end);
    if (!previous || previous->type() != TT_WORD)
        return TokenList::Ptr();
    const TokenPtr<WordToken> subject = tokenCast<WordToken>(previous);
    // A noun-like pronoun before the predicate is kept with it by cutting before the pronoun's
    // group; otherwise the cut falls before the predicate's own group. Another accent group must
    // precede the cut so the first part has words.
    const TokenList::Ptr group =
        list.findL<AccentGroupStartToken>(isPronounSubject(*subject) ? subject : word, start, end);
    if (!group || !list.findL<AccentGroupStartToken>(group, start, end))
        return TokenList::Ptr();
    return group;
}

bool SyntagmaDeterminationProcessorInternal::isPredicate(const WordToken& word) const
{
    const WordToken::FormsList& forms = word.getFormsList();
    // Only a word with exactly one reading counts, and this holds for the modal verb dictionary
    // check too.
    if (forms.size() != 1)
        return false;
    return isFiniteVerb(forms.front()) || isShortParticiple(forms.front()) || m_modalVerbs->contains(word.getValue());
}

} }
