#pragma once

#include <base/assert.h>
#include <core/data/token_type.h>

#include <cstdint>
#include <initializer_list>

namespace tts { namespace engine {

// A filter of up to six token types; an empty mask matches every token.
// Every search tests it at each token it passes: one bit per type.
class TokenMask
{
public:
    static constexpr int kSlots = 6;

    TokenMask();
    TokenMask(std::initializer_list<TokenType> types);

    bool test(TokenType tokenType) const
    {
        if (tokenType >= TT_COUNT)
            TTS_ASSERT(tokenType < TT_COUNT);
        return (m_types >> tokenType) & 1u;
    }

private:
    static_assert(TT_COUNT <= 64, "A token mask has one bit per type.");
    std::uint64_t m_types;
};

} }
