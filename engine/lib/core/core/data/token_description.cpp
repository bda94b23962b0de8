/*
 * Builds token descriptions in three ways: empty from a type name, as a copy on another allocator,
 * or from a live token.
 */
#include <core/data/token_description.h>

#include <base/enum.h>
#include <core/data/token_base.h>

namespace tts { namespace engine {

TokenDescription::TokenDescription(AllocatorBase& allocator, const char* typeName)
    : type(typeName, allocator)
    , fields(allocator)
{
}

TokenDescription::TokenDescription(const TokenDescription& other, AllocatorBase& allocator)
    : type(other.type, allocator)
    , fields(other.fields, allocator)
{
}

TokenDescription::TokenDescription(AllocatorBase& allocator, const TokenBase& token)
    : TokenDescription(allocator, enumeration::toString(token.type()))
{
    // The token appends its own leaves to the still empty field branch, after the type's name has
    // been set.
    token.serialize(fields);
}

} }
