/*
 * Looks up the stress markup span that encloses a token, using the list's generic bracket scope
 * search.
 */
#include <core/processor/linguistic/tools/stress_markup.h>

namespace tts { namespace engine {

StressMarkup stressMarkupOf(const TokenList& list, const TokenList::Ptr& token, const TokenList::Ptr& left,
                            const TokenList::Ptr& right)
{
    // Null left and right bounds let the search run to the list's ends.
    return list.scope<StressLmTagStartToken, StressLmTagEndToken>(token, left, right);
}

bool isInsideStressMarkup(const TokenList& list, const TokenList::Ptr& token)
{
    // A non-null start tag means an enclosing span was found.
    return static_cast<bool>(stressMarkupOf(list, token).start);
}

} }
