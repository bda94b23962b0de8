#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/data/token_base.h>
#include <core/data/token_list_action_listener.h>
#include <core/data/token_mask.h>
#include <core/data/token_ptr.h>

#include <cstddef>

namespace tts { namespace engine {

// The bracket pair of one kind that encloses a token; both null when none.
template <typename S, typename E>
struct TokenScope
{
    TokenPtr<S> start;
    TokenPtr<E> end;
};

// The doubly linked list of tokens every processor works on. It is also the
// allocator ("TokenList") of the run it belongs to.
//
// Searches take (current, left, right): left and right are exclusive bounds
// (null = the end of the list on that side) and a null current starts from
// the bound. The class forms filter by T's one-type mask (TokenBase: every
// token); the forms with a TokenMask filter by up to six types.
class TokenList : public ProxyAllocator
{
public:
    using Ptr = TokenPtr<TokenBase>;

    TokenList(AllocatorBase& allocator, TokenListActionListener& listener);
    ~TokenList() override;

    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;

    Ptr first() const { return m_first; }
    Ptr last() const { return m_last; }
    bool isEmpty() const { return !m_first; }
    // Whether any token of the type is in the list, in constant time, so that
    // searches for rare tokens (markup) need not walk a long list for nothing.
    bool contains(TokenType type) const { return m_typeCounts[type] > 0; }

    Ptr findR(const TokenMask& mask, const Ptr& current, const Ptr& left, const Ptr& right) const;
    Ptr findL(const TokenMask& mask, const Ptr& current, const Ptr& left, const Ptr& right) const;

    template <typename T>
    TokenPtr<T> findR(const Ptr& current = Ptr(), const Ptr& left = Ptr(), const Ptr& right = Ptr()) const
    {
        return tokenCast<T>(findR(T::mask(), current, left, right));
    }

    template <typename T>
    TokenPtr<T> findL(const Ptr& current = Ptr(), const Ptr& left = Ptr(), const Ptr& right = Ptr()) const
    {
        return tokenCast<T>(findL(T::mask(), current, left, right));
    }

    // Inserts t before c (c null: at the end) / after c (c null: at the front).
    template <typename T>
    TokenPtr<T> addBefore(const Ptr& c, const TokenPtr<T>& t)
    {
        insertBefore(c, t);
        return t;
    }

    template <typename T>
    TokenPtr<T> addAfter(const Ptr& c, const TokenPtr<T>& t)
    {
        insertAfter(c, t);
        return t;
    }

    // Unlinks t; returns the nearest token passing the mask at or after its
    // former successor (removeR) / at or before its former predecessor (removeL).
    Ptr removeR(const TokenMask& mask, const Ptr& t);
    Ptr removeL(const TokenMask& mask, const Ptr& t);

    template <typename T = TokenBase>
    TokenPtr<T> removeR(const Ptr& t)
    {
        return tokenCast<T>(removeR(T::mask(), t));
    }

    template <typename T = TokenBase>
    TokenPtr<T> removeL(const Ptr& t)
    {
        return tokenCast<T>(removeL(T::mask(), t));
    }

    // Puts t in the place of current.
    template <typename T>
    TokenPtr<T> replace(const Ptr& current, const TokenPtr<T>& t)
    {
        replaceToken(current, t);
        return t;
    }

    // The S...E pair enclosing current within the bounds.
    template <typename S, typename E>
    TokenScope<S, E> scope(const Ptr& current, const Ptr& left = Ptr(), const Ptr& right = Ptr()) const
    {
        Ptr start;
        Ptr end;
        findScope(S::kType, E::kType, current, left, right, start, end);
        return TokenScope<S, E>{tokenCast<S>(start), tokenCast<E>(end)};
    }

    void removeAll(const TokenMask& mask, const Ptr& left = Ptr(), const Ptr& right = Ptr());

    template <typename T>
    void removeAll(const Ptr& left = Ptr(), const Ptr& right = Ptr())
    {
        removeAll(T::mask(), left, right);
    }

    std::size_t count(const TokenMask& mask, const Ptr& left = Ptr(), const Ptr& right = Ptr()) const;

    template <typename T>
    std::size_t count(const Ptr& left = Ptr(), const Ptr& right = Ptr()) const
    {
        return count(T::mask(), left, right);
    }

private:
    void insertBefore(const Ptr& c, const Ptr& t);
    void insertAfter(const Ptr& c, const Ptr& t);
    void linkBefore(const Ptr& c, const Ptr& t);
    void linkAfter(const Ptr& c, const Ptr& t);
    void replaceToken(const Ptr& current, const Ptr& t);
    void unlink(const Ptr& t);
    void findScope(TokenType startType, TokenType endType, const Ptr& current, const Ptr& left, const Ptr& right,
                   Ptr& start, Ptr& end) const;

    TokenListActionListener& m_listener;
    Ptr m_first;
    Ptr m_last;
    std::size_t m_typeCounts[TT_COUNT] = {};
};

} }
