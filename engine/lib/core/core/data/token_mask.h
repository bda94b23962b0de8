#pragma once

#include <core/data/token_type.h>

#include <initializer_list>

namespace tts { namespace engine {

// A filter of up to six token types; an empty mask matches every token.
class TokenMask
{
public:
    static constexpr int kSlots = 6;

    TokenMask();
    TokenMask(std::initializer_list<TokenType> types);

    bool test(TokenType tokenType) const;

private:
    TokenType m_types[kSlots];
};

} }
