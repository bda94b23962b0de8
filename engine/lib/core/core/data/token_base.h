#pragma once

#include <core/data/token_mask.h>
#include <core/data/token_ptr.h>
#include <core/data/token_type.h>

#include <cstdint>

namespace tts { namespace engine {

class DataBranch;
class TokenList;

// The header every token shares: its type, its links in the token list, a
// reference count and an id for diagnostics. Tokens carry data only; the
// processors hold the behaviour.
class TokenBase
{
public:
    explicit TokenBase(TokenType type);
    virtual ~TokenBase();

    TokenBase(const TokenBase&) = delete;
    TokenBase& operator=(const TokenBase&) = delete;

    // Appends the token's own fields as named leaves.
    virtual void serialize(DataBranch& branch) const = 0;

    TokenType type() const { return m_type; }
    std::uint64_t id() const { return m_id; }

    // TokenBase stands for every token type.
    static TokenMask mask() { return TokenMask(); }

private:
    friend class TokenList;
    friend void intrusive_ptr_add_ref(TokenBase* token);
    friend void intrusive_ptr_release(TokenBase* token);

    TokenType m_type;
    TokenPtr<TokenBase> m_next;
    TokenPtr<TokenBase> m_prev;
    std::uint64_t m_refCount = 0;
    std::uint64_t m_id;
};

// Base of the concrete token classes: fixes the type and the one-type mask.
template <TokenType Type>
class TypedToken : public TokenBase
{
public:
    static constexpr TokenType kType = Type;
    static TokenMask mask() { return TokenMask{Type}; }

protected:
    TypedToken() : TokenBase(Type) {}
};

} }
