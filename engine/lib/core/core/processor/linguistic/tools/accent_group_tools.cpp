/*
 * Places accent group brackets around words so that a stress markup span the group begins or ends
 * stays inside it. groupStart and groupEnd each widen one side to the stress tag only when no
 * other word lies between the tag and the boundary word. frameByAGTokens then inserts the start
 * and end brackets at those two points.
 */
#include <core/processor/linguistic/tools/accent_group_tools.h>

#include <base/assert.h>
#include <core/data/token/accent_group_end_token.h>
#include <core/data/token/accent_group_start_token.h>
#include <core/data/token/word_token.h>
#include <core/data/token_rt.h>
#include <core/processor/linguistic/tools/linguistics_tools_log.h>
#include <core/processor/linguistic/tools/stress_markup.h>

namespace tts { namespace engine {

namespace {

// The token an accent group whose last word is `lastWord` closes after.
TokenList::Ptr groupEnd(const TokenList& list, const TokenPtr<WordToken>& lastWord)
{
    const StressMarkup markup = stressMarkupOf(list, lastWord);
    // The span's closing tag is used only when no word lies between lastWord and that tag.
    // Otherwise a span that runs past the group's last word would be cut by the group's end
    // bracket.
    if (markup.end && !list.findR<WordToken>(lastWord, TokenList::Ptr(), markup.end))
        return markup.end;
    return lastWord;
}

}

bool AccentGroupTools::isInsideAccentGroup(const TokenList& list, const TokenList::Ptr& token)
{
    // The token is inside an accent group exactly when an enclosing start bracket is found.
    return static_cast<bool>(list.scope<AccentGroupStartToken, AccentGroupEndToken>(token).start);
}

TokenList::Ptr AccentGroupTools::groupStart(const TokenList& list, const TokenPtr<WordToken>& firstWord)
{
    const StressMarkup markup = stressMarkupOf(list, firstWord);
    // Like groupEnd, this widens the group to the opening tag only when firstWord is the first
    // word of the span.
    if (markup.start && !list.findL<WordToken>(firstWord, markup.start))
        return markup.start;
    const TokenList::Ptr prevToken = list.findL<TokenBase>(firstWord);
    // Outside such markup, every word is required to have a position token as its left neighbour.
    // The assert states that precondition.
    TTS_ASSERT(prevToken != NULL && prevToken->type() == TT_POSITION);
    return prevToken;
}

void AccentGroupTools::frameByAGTokens(TokenList& list, const TokenPtr<WordToken>& first,
                                       const TokenPtr<WordToken>& last)
{
    if (!first || !last)
    {
        linguisticsToolsLog(list).warning() << "Can't frame the accent group. It contains no words.";
        return;
    }
    list.addBefore(groupStart(list, first), token::make<AccentGroupStartToken>());
    list.addAfter(groupEnd(list, last), token::make<AccentGroupEndToken>());
}

} }
