#include <core/data/token_mask.h>

#include <base/assert.h>

namespace tts { namespace engine {

TokenMask::TokenMask()
{
    for (TokenType& slot : m_types)
        slot = TT_COUNT;
}

TokenMask::TokenMask(std::initializer_list<TokenType> types) : TokenMask()
{
    TTS_ASSERT(types.size() <= static_cast<std::size_t>(kSlots) && "Too many token types in a mask.");
    int i = 0;
    for (TokenType type : types)
        m_types[i++] = type;
}

bool TokenMask::test(TokenType tokenType) const
{
    TTS_ASSERT(tokenType < TT_COUNT);
    if (m_types[0] == TT_COUNT)
        return true;
    for (TokenType slot : m_types)
        if (slot == tokenType)
            return true;
    return false;
}

} }
