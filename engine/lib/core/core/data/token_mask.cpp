/*
 * Builds token masks as 64-bit sets with one bit per type value: types 2 and 5 set bits 2 and 5,
 * giving 36.
 */
#include <core/data/token_mask.h>

#include <base/assert.h>

namespace tts { namespace engine {

TokenMask::TokenMask() : m_types(~std::uint64_t(0)) {}

TokenMask::TokenMask(std::initializer_list<TokenType> types) : m_types(0)
{
    TTS_ASSERT(types.size() <= static_cast<std::size_t>(kSlots) && "Too many token types in a mask.");
    for (TokenType type : types)
        m_types |= std::uint64_t(1) << type;
    // No type given: every token, as the empty mask.
    if (types.size() == 0)
        m_types = ~std::uint64_t(0);
}

} }
