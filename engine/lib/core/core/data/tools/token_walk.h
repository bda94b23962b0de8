#pragma once

#include <core/data/token_list.h>

#include <vector>

namespace tts { namespace engine {

// Walks the bracket pairs S...E of the list within the bounds (null = list
// end): the next start after the previous start and, independently, the next
// end after the previous end, until either is missing. `visit(start, end)`
// may edit the list between and around the pair; removed tokens keep their
// links, so the walk goes on from where they stood.
template <typename S, typename E, typename Visit>
void forEachPair(TokenList& list, Visit visit, const TokenList::Ptr& left = TokenList::Ptr(),
                 const TokenList::Ptr& right = TokenList::Ptr())
{
    TokenPtr<S> start;
    TokenPtr<E> end;
    for (;;)
    {
        start = list.findR<S>(start, left, right);
        if (!start)
            return;
        end = list.findR<E>(end, left, right);
        if (!end)
            return;
        visit(start, end);
    }
}

// Visits every token of class T strictly between the bounds, in order. The
// next token is found before `visit` runs, so `visit` may replace or remove
// the token it is given (but not the one after it).
template <typename T, typename Visit>
void forEachToken(TokenList& list, Visit visit, const TokenList::Ptr& left = TokenList::Ptr(),
                  const TokenList::Ptr& right = TokenList::Ptr())
{
    for (TokenPtr<T> token = list.findR<T>(TokenList::Ptr(), left, right); token;)
    {
        const TokenPtr<T> next = list.findR<T>(token, left, right);
        visit(token);
        token = next;
    }
}

// The same for every token whose type passes `mask`; `visit` gets the token
// as a TokenBase pointer and tells the types apart by type().
template <typename Visit>
void forEachToken(TokenList& list, const TokenMask& mask, Visit visit, const TokenList::Ptr& left = TokenList::Ptr(),
                  const TokenList::Ptr& right = TokenList::Ptr())
{
    for (TokenList::Ptr token = list.findR(mask, TokenList::Ptr(), left, right); token;)
    {
        const TokenList::Ptr next = list.findR(mask, token, left, right);
        visit(token);
        token = next;
    }
}

// The tokens of class T strictly between the bounds, in order, for the
// rules that look at a token's neighbours of the same class.
template <typename T>
std::vector<TokenPtr<T>> tokensBetween(const TokenList& list, const TokenList::Ptr& left = TokenList::Ptr(),
                                       const TokenList::Ptr& right = TokenList::Ptr())
{
    std::vector<TokenPtr<T>> tokens;
    for (TokenPtr<T> token = list.findR<T>(TokenList::Ptr(), left, right); token; token = list.findR<T>(token, left, right))
        tokens.push_back(token);
    return tokens;
}

// Visits, in order, every token of class T that no S...E pair encloses as
// TokenList::scope sees it (the nearest S or E before the token is not an
// S, or the nearest after it is not an E), in one walk over the list rather
// than a scope search per token. T is neither S nor E; `visit` must not edit
// the list.
template <typename T, typename S, typename E, typename Visit>
void forEachTokenOutsidePairs(const TokenList& list, Visit visit)
{
    const TokenMask mask{T::kType, S::kType, E::kType};
    // The tokens of class T after the last bracket seen, and whether that bracket was a start.
    std::vector<TokenPtr<T>> pending;
    bool isAfterStart = false;
    for (TokenList::Ptr token = list.findR(mask, TokenList::Ptr(), TokenList::Ptr(), TokenList::Ptr()); token;
         token = list.findR(mask, token, TokenList::Ptr(), TokenList::Ptr()))
    {
        if (token->type() == T::kType)
        {
            pending.push_back(tokenCast<T>(token));
            continue;
        }
        if (!isAfterStart || token->type() != E::kType)
            for (const TokenPtr<T>& outside : pending)
                visit(outside);
        pending.clear();
        isAfterStart = token->type() == S::kType;
    }
    for (const TokenPtr<T>& outside : pending)
        visit(outside);
}

// The nearest token of class T before each of a series of tokens given in
// list order, found in one walk over the list: a search back from each
// token would be quadratic in a long stretch without T. The list must not
// change while it is used.
template <typename T>
class NearestBefore
{
public:
    explicit NearestBefore(const TokenList& list) : m_list(list) {}

    // Null when no T is before `token`.
    const TokenPtr<T>& of(const TokenList::Ptr& token)
    {
        if (token == m_walked)
            return m_nearest;
        for (TokenPtr<T> found = m_list.findR<T>(m_walked, TokenList::Ptr(), token); found;
             found = m_list.findR<T>(found, TokenList::Ptr(), token))
            m_nearest = found;
        m_walked = token;
        return m_nearest;
    }

private:
    const TokenList& m_list;
    // The last token asked about: the walk has passed every token up to it.
    TokenList::Ptr m_walked;
    TokenPtr<T> m_nearest;
};

// Visits the segments of the list that tokens of class T separate, in
// order: (null, first T), (first T, second T), ..., (last T, null); a list
// without T is one segment (null, null). The bounds are exclusive, as in
// every search. `visit(left, right)` may edit the tokens between them.
template <typename T, typename Visit>
void forEachSegment(TokenList& list, Visit visit)
{
    TokenPtr<T> left;
    for (;;)
    {
        const TokenPtr<T> right = list.findR<T>(left);
        visit(left, right);
        if (!right)
            return;
        left = right;
    }
}

} }
