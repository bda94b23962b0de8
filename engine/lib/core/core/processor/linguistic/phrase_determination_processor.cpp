/*
 * Inserts phrase start and end tokens around the accent groups of each phrase. run walks the
 * punctuation marks. A phrase-ending mark closes a phrase only when an accent group lies between
 * it and the previous phrase end; followsAccentGroup checks this by seeing which of the two comes
 * first to the left. The start token is inserted only once the phrase closes, before the first
 * accent group recorded after the previous closing mark. Words left outside every start/end pair
 * are logged afterwards.
 */
#include <core/processor/linguistic/phrase_determination_processor.h>

#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/phrase_end_token.h>
#include <core/data/token/phrase_start_token.h>
#include <core/data/token/punctuation_mark_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_list.h>
#include <core/data/token_rt.h>
#include <core/data/tools/token_walk.h>

#include <algorithm>
#include <iterator>

namespace tts { namespace engine {

namespace {

const PunctuationMarkCategory kPhraseEndingCategories[] = {PMC_DOT, PMC_QUESTION, PMC_EXCLAMATION, PMC_SEMICOLON};

bool endsPhrase(const PunctuationMarkToken& mark)
{
    return std::find(std::begin(kPhraseEndingCategories), std::end(kPhraseEndingCategories), mark.getCategory()) !=
           std::end(kPhraseEndingCategories);
}

// Whether an accent group lies between the last phrase end before `current`
// (or the list start) and `current` (null: the list end).
bool followsAccentGroup(const TokenList& list, const TokenList::Ptr& current)
{
    const TokenList::Ptr previous =
        list.findL(TokenMask{TT_ACCENT_GROUP_END, TT_PHRASE_END}, current, TokenList::Ptr(), TokenList::Ptr());
    // For "?!" after a group, the "?" finds an accent group end and closes a phrase. The "!" then
    // first meets the phrase end just added after "?" and closes nothing.
    return previous && previous->type() == TT_ACCENT_GROUP_END;
}

}

PhraseDeterminationProcessor::PhraseDeterminationProcessor(AllocatorBase& allocator, ResourceManager&,
                                                           const DataBranch&, const char* name)
    : ProcessorBase(allocator, kType, name)
{
}

void PhraseDeterminationProcessor::run(TokenList& list)
{
    log().info() << "PhraseDeterminationProcessor begin";
    // The first accent group of the coming phrase; null for the first phrase,
    // which starts at the front of the list.
    TokenPtr<AccentGroupStartToken> next;
    const auto openPhrase = [&] {
        const auto start = token::make<PhraseStartToken>();
        if (next)
            list.addBefore(next, start);
        else
            list.addAfter(TokenList::Ptr(), start);
    };

    forEachToken<PunctuationMarkToken>(list, [&](const TokenPtr<PunctuationMarkToken>& mark) {
        if (!endsPhrase(*mark) || !followsAccentGroup(list, mark))
            return;
        openPhrase();
        // The end goes after the mark, so the mark stays inside its phrase.
        list.addAfter(mark, token::make<PhraseEndToken>());
        // If no accent group follows the mark, next is null. In that case no later mark, and not
        // the final check either, can open another phrase.
        next = list.findR<AccentGroupStartToken>(mark);
    });
    // Text after the last phrase-ending mark, or text with no such mark at all, still forms a
    // phrase that is closed at the list end.
    if (followsAccentGroup(list, TokenList::Ptr()))
    {
        openPhrase();
        list.addBefore(TokenList::Ptr(), token::make<PhraseEndToken>());
    }

    warnAboutWordsOutsidePhrases(list);
    log().info() << "PhraseDeterminationProcessor end";
}

void PhraseDeterminationProcessor::warnAboutWordsOutsidePhrases(TokenList& list) const
{
    forEachTokenOutsidePairs<WordToken, PhraseStartToken, PhraseEndToken>(list, [&](const TokenPtr<WordToken>& word) {
        log().warning() << "There  '" << word->getValue() << "' was not framed by phrase.";
    });
}

} }
