#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/data/token_ptr.h>
#include <core/data/token_type.h>

#include <type_traits>
#include <utility>

namespace tts { namespace engine {

class DataBranch;
class TokenBase;

// The run-time object of one token type: its allocator (named after the
// type), through which every token of the type is made and freed, and its
// factory from a description branch. Run-times register themselves in a
// process-wide table while they live.
class TokenRunTimeBase
{
public:
    TokenRunTimeBase(AllocatorBase& parent, TokenType type);
    virtual ~TokenRunTimeBase();

    TokenRunTimeBase(const TokenRunTimeBase&) = delete;
    TokenRunTimeBase& operator=(const TokenRunTimeBase&) = delete;

    virtual TokenPtr<TokenBase> create(const DataBranch& fields) = 0;

    TokenType type() const { return m_type; }
    ProxyAllocator& allocator() { return m_allocator; }

private:
    ProxyAllocator m_allocator;
    TokenType m_type;
};

// The run-time of token class T (T::kType names its type). Each token header
// names it: using XTokenRunTime = TokenRunTimeOf<XToken>. A token is made from
// a description by T's constructor from a branch: T(allocator, fields) when T
// holds texts or lists (they draw on the run-time allocator), T(fields) when
// it holds only plain values, T() when it reads nothing.
template <typename T>
class TokenRunTimeOf : public TokenRunTimeBase
{
public:
    explicit TokenRunTimeOf(AllocatorBase& parent) : TokenRunTimeBase(parent, T::kType) {}

    TokenPtr<TokenBase> create(const DataBranch& fields) override
    {
        if constexpr (std::is_constructible_v<T, AllocatorBase&, const DataBranch&>)
            return TokenPtr<TokenBase>(allocator().template makeNew<T>(allocator(), fields));
        else if constexpr (std::is_constructible_v<T, const DataBranch&>)
            return TokenPtr<TokenBase>(allocator().template makeNew<T>(fields));
        else
            return TokenPtr<TokenBase>(allocator().template makeNew<T>());
    }
};

namespace token {

TokenRunTimeBase* getRunTime(TokenType type);

// Makes a token of class T through its type's run-time allocator.
template <typename T, typename... Args>
TokenPtr<T> make(Args&&... args)
{
    return TokenPtr<T>(getRunTime(T::kType)->allocator().template makeNew<T>(std::forward<Args>(args)...));
}

}

} }
