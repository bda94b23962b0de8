/*
 * Implements the token list's edits and searches over the tokens' own next/prev links, which are
 * counted references, so the list and neighbouring tokens keep one another alive. Every insertion
 * or removal updates a per-type count, which contains() reads and findScope uses to skip searches
 * that cannot succeed. Each edit is also reported to the listener. Removal unlinks a token but
 * leaves its own links set, and removeR and removeL use them to find where to continue.
 */
#include <core/data/token_list.h>

#include <base/assert.h>

namespace tts { namespace engine {

TokenList::TokenList(AllocatorBase& allocator, TokenListActionListener& listener)
    : ProxyAllocator("TokenList", allocator)
    , m_listener(listener)
{
}

TokenList::~TokenList()
{
    // Neighbours own each other; removing every token breaks those links.
    try
    {
        removeAll(TokenBase::mask());
    }
    catch (...)
    {
        // A listener failing here must not take the host down; the links
        // are released below regardless.
    }
    m_last.reset();
    m_first.reset();
}

// The searches step through plain pointers: the list owns every token it
// passes, and counting a reference at each step would cost more than the
// test of the token's type.
TokenList::Ptr TokenList::findR(const TokenMask& mask, const Ptr& current, const Ptr& left, const Ptr& right) const
{
    // The walk begins after current, else just after the left bound, else at the first token; for
    // A B C with left A and right C, it starts at B.
    const TokenBase* token = (current ? current->m_next : (left ? left->m_next : m_first)).get();
    while (token && token != right.get() && !mask.test(token->type()))
        token = token->m_next.get();
    // Reaching the right bound, or the end of the list when the bound is null, gives null; in A B
    // C with right C, a search from B finds nothing.
    return token == right.get() ? Ptr() : Ptr(const_cast<TokenBase*>(token));
}

TokenList::Ptr TokenList::findL(const TokenMask& mask, const Ptr& current, const Ptr& left, const Ptr& right) const
{
    const TokenBase* token = (current ? current->m_prev : (right ? right->m_prev : m_last)).get();
    while (token && token != left.get() && !mask.test(token->type()))
        token = token->m_prev.get();
    return token == left.get() ? Ptr() : Ptr(const_cast<TokenBase*>(token));
}

void TokenList::insertBefore(const Ptr& c, const Ptr& t)
{
    linkBefore(c, t);
    ++m_typeCounts[t->type()];
}

void TokenList::linkBefore(const Ptr& c, const Ptr& t)
{
    // In an empty list, c must be null and t becomes both ends.
    if (!m_first && !m_last)
    {
        TTS_ASSERT(c == NULL);
        m_listener.onAddAfter(Ptr(), t);
        t->m_next.reset();
        t->m_prev.reset();
        m_first = t;
        m_last = t;
    }
    else if (m_first == m_last)
    {
        // With one token, a null c appends after it; otherwise c must be that token and t becomes
        // the new first.
        if (!c)
        {
            m_listener.onAddAfter(m_first, t);
            t->m_next.reset();
            t->m_prev = m_last;
            m_last->m_next = t;
            m_last = t;
        }
        else
        {
            TTS_ASSERT(c == m_last);
            m_listener.onAddAfter(Ptr(), t);
            t->m_prev.reset();
            t->m_next = c;
            c->m_prev = t;
            m_first = t;
        }
    }
    else
    {
        TTS_ASSERT(m_first != NULL && m_last != NULL);
        if (!c)
        {
            m_listener.onAddAfter(m_last, t);
            t->m_next.reset();
            t->m_prev = m_last;
            m_last->m_next = t;
            m_last = t;
        }
        else
        {
            // The listener hears of t together with c's former predecessor (null when c was
            // first), before the links change.
            m_listener.onAddAfter(c->m_prev, t);
            if (m_first == c)
                m_first = t;
            t->m_prev = c->m_prev;
            t->m_next = c;
            if (c->m_prev)
                c->m_prev->m_next = t;
            c->m_prev = t;
        }
    }
}

void TokenList::insertAfter(const Ptr& c, const Ptr& t)
{
    linkAfter(c, t);
    ++m_typeCounts[t->type()];
    // Here the listener is told after relinking, with c as t's predecessor.
    m_listener.onAddAfter(c, t);
}

void TokenList::linkAfter(const Ptr& c, const Ptr& t)
{
    if (!m_first && !m_last)
    {
        TTS_ASSERT(c == NULL);
        t->m_next.reset();
        t->m_prev.reset();
        m_first = t;
        m_last = t;
    }
    else if (m_first == m_last && c)
    {
        TTS_ASSERT(c == m_first);
        t->m_prev = c;
        t->m_next.reset();
        c->m_next = t;
        m_last = t;
    }
    else
    {
        TTS_ASSERT(m_first != NULL && m_last != NULL);
        if (!c)
        {
            t->m_next = m_first;
            t->m_prev.reset();
            m_first->m_prev = t;
            m_first = t;
        }
        else
        {
            if (m_last == c)
                m_last = t;
            t->m_prev = c;
            t->m_next = c->m_next;
            if (c->m_next)
                c->m_next->m_prev = t;
            c->m_next = t;
        }
    }
}

void TokenList::unlink(const Ptr& remove)
{
    TTS_ASSERT(remove != NULL);
    TTS_ASSERT(m_first != NULL && m_last != NULL);
    if (remove->m_prev)
        remove->m_prev->m_next = remove->m_next;
    if (remove->m_next)
        remove->m_next->m_prev = remove->m_prev;
    if (m_first == remove)
        m_first = remove->m_next;
    if (m_last == remove)
        m_last = remove->m_prev;
    // The count drops before the listener is told, so contains() already reflects the removal by
    // then.
    --m_typeCounts[remove->type()];
}

TokenList::Ptr TokenList::removeR(const TokenMask& mask, const Ptr& t)
{
    unlink(t);
    // The removed token keeps its links, so its former successor is still at hand.
    const Ptr candidate = t->m_next;
    Ptr result;
    if (candidate)
        result = mask.test(candidate->type()) ? candidate : findR(mask, candidate, Ptr(), Ptr());
    m_listener.onRemove(t);
    return result;
}

TokenList::Ptr TokenList::removeL(const TokenMask& mask, const Ptr& t)
{
    unlink(t);
    const Ptr candidate = t->m_prev;
    Ptr result;
    if (candidate)
        result = mask.test(candidate->type()) ? candidate : findL(mask, candidate, Ptr(), Ptr());
    m_listener.onRemove(t);
    return result;
}

void TokenList::replaceToken(const Ptr& current, const Ptr& t)
{
    TTS_ASSERT(current != NULL);
    // Removing with the match-all mask returns current's former successor, or null if current was
    // last, so inserting t before it puts t in the same place: in A B C, replacing B with X gives
    // A X C.
    const Ptr successor = removeR(TokenBase::mask(), current);
    insertBefore(successor, t);
}

void TokenList::findScope(TokenType startType, TokenType endType, const Ptr& current, const Ptr& left, const Ptr& right,
                          Ptr& start, Ptr& end) const
{
    TTS_ASSERT(current != NULL);
    if (!contains(startType) || !contains(endType))
        return;
    const TokenMask mask{startType, endType};
    // Current counts as the start if it is one; otherwise the nearest start or end to the left
    // decides. If that nearest token is an end, current lies after a closed pair rather than
    // inside one, and the search stops.
    const Ptr foundStart = current->type() == startType ? current : findL(mask, current, left, right);
    if (!foundStart || foundStart->type() != startType)
        return;
    const Ptr foundEnd = current->type() == endType ? current : findR(mask, current, left, right);
    if (!foundEnd || foundEnd->type() != endType)
        return;
    // Both outputs are written only when a full pair is found; otherwise they keep whatever values
    // the caller passed in.
    start = foundStart;
    end = foundEnd;
}

void TokenList::removeAll(const TokenMask& mask, const Ptr& left, const Ptr& right)
{
    Ptr x = findR(mask, Ptr(), left, right);
    while (x)
    {
        // The next match is found within the bounds first, because removeR's own result uses the
        // match-all mask and ignores the bounds.
        const Ptr next = findR(mask, x, left, right);
        removeR(TokenBase::mask(), x);
        x = next;
    }
}

std::size_t TokenList::count(const TokenMask& mask, const Ptr& left, const Ptr& right) const
{
    std::size_t n = 0;
    // Unlike contains(), counting walks every token between the bounds.
    for (Ptr x = findR(mask, Ptr(), left, right); x; x = findR(mask, x, left, right))
        ++n;
    return n;
}

} }
