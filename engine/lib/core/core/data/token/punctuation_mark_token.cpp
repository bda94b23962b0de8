/*
 * Builds a punctuation token from its text and category, or from the leaves "value" and
 * "category", and serialize writes those same two leaves back.
 */
#include <core/data/token/punctuation_mark_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

PunctuationMarkToken::PunctuationMarkToken(AllocatorBase& allocator, const String& text,
                                           PunctuationMarkCategory category)
    : m_value(text, allocator)
    , m_category(category)
{
}

// Uses readName, not readNameOr as the syntagma and unit tokens do, so an unknown category gets no
// fallback value.
PunctuationMarkToken::PunctuationMarkToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_value(tokenLeaf::readText(fields, "value"), allocator)
    , m_category(tokenLeaf::readName<PunctuationMarkCategory>(fields, "category"))
{
}

void PunctuationMarkToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeText(branch, "value", m_value);
    tokenLeaf::writeName(branch, "category", m_category);
}

} }
