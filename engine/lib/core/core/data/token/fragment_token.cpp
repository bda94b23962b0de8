/*
 * Holds a run of text with its symbol category, built either directly or from a stored branch;
 * serialize writes the same two leaves, "value" and "category", that the branch constructor reads.
 */
#include <core/data/token/fragment_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

FragmentToken::FragmentToken(AllocatorBase& allocator, const String& text, SymbolCategory category)
    : m_value(text, allocator)
    , m_category(category)
{
}

FragmentToken::FragmentToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_value(tokenLeaf::readText(fields, "value"), allocator)
    , m_category(tokenLeaf::readName<SymbolCategory>(fields, "category"))
{
}

void FragmentToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeText(branch, "value", m_value);
    tokenLeaf::writeName(branch, "category", m_category);
}

} }
