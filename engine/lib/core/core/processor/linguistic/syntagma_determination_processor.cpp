/*
 * Frames syntagmas in two stages. determineBaseSyntagmas first brackets the words of each phrase
 * as one base syntagma, taking its intonation from a closing markup tag or from the words. run
 * then visits each base syntagma. It either cuts the syntagma at its markup tags in
 * determineManually or, for Russian only, hands it to the automatic division of
 * SyntagmaDeterminationProcessorInternal. Both paths update the end they are given, and run
 * resumes its search from there, so syntagmas made by a cut are not visited again.
 */
#include <core/processor/linguistic/syntagma_determination_processor.h>

#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/synt_lm_tag_token.h>
#include <core/data/token/word_token.h>
#include <core/data/tools/token_walk.h>
#include <core/tools/parameters.h>

namespace tts { namespace engine {

SyntagmaDeterminationProcessor::SyntagmaDeterminationProcessor(AllocatorBase& allocator, ResourceManager& resources,
                                                               const DataBranch& parameters, const char* name)
    : ProcessorBase(allocator, kType, name)
    , m_language(parameters::language(parameters))
    , m_intonation(resources, parameters)
    , m_internal(allocator, resources, parameters, log())
{
}

void SyntagmaDeterminationProcessor::run(TokenList& list)
{
    determineBaseSyntagmas(list);
    // Each base syntagma once: the search goes on after what it became. A
    // start without an end (possible in a token-level run) ends the walk.
    for (TokenPtr<SyntagmaStartToken> start = list.findR<SyntagmaStartToken>(); start;)
    {
        TokenPtr<SyntagmaEndToken> end = list.findR<SyntagmaEndToken>(start);
        if (!end)
            break;
        // Markup is checked before language, so marked-up text of any language is cut. A
        // non-Russian base syntagma without markup stays whole.
        if (start->hasManualSyntMarkup())
            determineManually(list, start, end);
        else if (m_language == TL_RU)
            divideAutomatically(list, start, end);
        start = list.findR<SyntagmaStartToken>(end);
    }
}

void SyntagmaDeterminationProcessor::determineBaseSyntagmas(TokenList& list) const
{
    forEachPair<PhraseStartToken, PhraseEndToken>(
        list, [&](const TokenPtr<PhraseStartToken>& phraseStart, const TokenPtr<PhraseEndToken>& phraseEnd) {
            frameBaseSyntagma(list, phraseStart, phraseEnd);
        });
    warnAboutWordsOutsideSyntagmas(list);
}

void SyntagmaDeterminationProcessor::frameBaseSyntagma(TokenList& list, const TokenPtr<PhraseStartToken>& phraseStart,
                                                       const TokenPtr<PhraseEndToken>& phraseEnd) const
{
    // These are the words nearest the two phrase bounds; if either is missing, the phrase has no
    // word.
    const TokenPtr<WordToken> first = list.findR<WordToken>(TokenList::Ptr(), phraseStart, phraseEnd);
    const TokenPtr<WordToken> last = list.findL<WordToken>(TokenList::Ptr(), phraseStart, phraseEnd);
    // A phrase without words is skipped; the phrases after it are framed all the same.
    if (!first || !last)
    {
        log().warning() << "Can't determine the base syntagma. Phrase contains no words.";
        return;
    }
    // This is computed before a closing tag is removed below. So a phrase whose only tag follows
    // its last word still counts as marked up: determineManually then finds no tag and leaves it
    // whole, and it is not divided automatically.
    const bool hasManualSyntMarkup = static_cast<bool>(list.findR<SyntLmTagToken>(TokenList::Ptr(), phraseStart, phraseEnd));

    // Markup after the last word gives the phrase's own ending.
    const TokenList::Ptr closing = list.findL(TokenMask{TT_WORD, TT_SYNT_LM_TAG}, TokenList::Ptr(), phraseStart, phraseEnd);
    PauseType pause;
    ContourType contour;
    // closing cannot be null because the phrase has a last word. The tag is removed so that it
    // does not act as a cut later in determineManually.
    if (closing->type() == TT_SYNT_LM_TAG)
    {
        const TokenPtr<SyntLmTagToken> tag = tokenCast<SyntLmTagToken>(closing);
        pause = tag->getPause();
        contour = tag->getContour();
        list.removeR(tag);
    }
    else
    {
        // Without a closing tag, the pause is derived from the words and the contour follows from
        // the pause.
        pause = SyntagmaTools::findIntonationType(list, first, last, m_intonation);
        contour = SyntagmaTools::getContourType(pause);
    }
    SyntagmaTools::frameBySyntagma(list, first, last, contour, pause, true, hasManualSyntMarkup);
}

void SyntagmaDeterminationProcessor::warnAboutWordsOutsideSyntagmas(TokenList& list) const
{
    forEachTokenOutsidePairs<WordToken, SyntagmaStartToken, SyntagmaEndToken>(list, [&](const TokenPtr<WordToken>& word) {
        log().warning() << "The '" << word->getValue() << "' word was not framed by base syntagmas.";
    });
}

void SyntagmaDeterminationProcessor::determineManually(TokenList& list, TokenPtr<SyntagmaStartToken>& start,
                                                       TokenPtr<SyntagmaEndToken>& end) const
{
    // With no tag at all, the syntagma is left unchanged.
    const TokenPtr<SyntLmTagToken> lastTag = list.findL<SyntLmTagToken>(TokenList::Ptr(), start, end);
    if (!lastTag)
        return;
    const bool hasManualSyntMarkup = start->hasManualSyntMarkup();
    const auto warnAboutNoWords = [&] { log().warning() << "Can't determine the manual syntagma. It contains no words."; };

    // Each tag ends the syntagma before it with its own contour and pause.
    TokenList::Ptr previousTag = start;
    // Example: words a b, tag T1, word c, tag T2, word d give a..b with T1's contour and pause,
    // c..c with T2's, and d with the start token's.
    for (TokenPtr<SyntLmTagToken> tag = list.findR<SyntLmTagToken>(TokenList::Ptr(), start, end); tag;
         tag = list.findR<SyntLmTagToken>(tag, start, end))
    {
        // first is searched up to end, not up to tag. last is searched left from tag and stops at
        // previousTag, so last decides whether this stretch has words.
        const TokenPtr<WordToken> first = list.findR<WordToken>(previousTag, start, end);
        if (!first)
        {
            warnAboutNoWords();
            return;
        }
        // A tag right after another one has no words of its own and makes no syntagma.
        if (const TokenPtr<WordToken> last = list.findL<WordToken>(tag, previousTag, end))
            SyntagmaTools::frameBySyntagma(list, first, last, tag->getContour(), tag->getPause(), false,
                                           hasManualSyntMarkup);
        previousTag = tag;
    }
    // The words after the last tag keep the ending of the whole.
    const TokenPtr<WordToken> first = list.findR<WordToken>(lastTag, start, end);
    if (!first)
    {
        warnAboutNoWords();
        return;
    }
    SyntagmaTools::frameBySyntagma(list, first, list.findL<WordToken>(TokenList::Ptr(), start, end), start->getContour(),
                                   start->getPause(), false, hasManualSyntMarkup);
    // Tags are removed only after all framing, because every step above searches for them.
    list.removeAll<SyntLmTagToken>(start, end);
    SyntagmaTools::dissolve(list, start, end);
}

void SyntagmaDeterminationProcessor::divideAutomatically(TokenList& list, TokenPtr<SyntagmaStartToken> start,
                                                         TokenPtr<SyntagmaEndToken>& end) const
{
    // firstLevelDivision may replace start and end, so the walk below uses the updated bounds.
    if (start->canBeSplitted())
        m_internal.firstLevelDivision(list, start, end);
    // A base syntagma gets at most one cut before a predicate.
    bool hasCut = false;
    // The range is widened by one token on each side, so the syntagmas at start and end are
    // included.
    forEachPair<SyntagmaStartToken, SyntagmaEndToken>(
        list,
        [&](const TokenPtr<SyntagmaStartToken>& syntagmaStart, const TokenPtr<SyntagmaEndToken>& syntagmaEnd) {
            // After one division succeeds, the remaining pieces are skipped. Pieces that cannot be
            // split are never divided.
            if (!hasCut && syntagmaStart->canBeSplitted())
                hasCut = m_internal.secondLevelDivision(list, syntagmaStart, syntagmaEnd);
        },
        list.findL<TokenBase>(start), list.findR<TokenBase>(end));
}

} }
