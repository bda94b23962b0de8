/*
 * Holds a copy of the raw text on the given allocator and round-trips it unchanged through the
 * single leaf "value".
 */
#include <core/data/token/text_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

TextToken::TextToken(AllocatorBase& allocator, const String& text) : m_value(text, allocator) {}

TextToken::TextToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_value(tokenLeaf::readText(fields, "value"), allocator)
{
}

void TextToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeText(branch, "value", m_value);
}

} }
