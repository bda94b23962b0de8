/*
 * Builds a word to be pronounced, either from code or from a description, and writes it back. All
 * three fields go through tokenLeaf, so the leaves serialize writes are exactly the ones the
 * description constructor reads.
 */
#include <core/data/token/phonemic_word_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

// Delegates with a default-constructed IndexPosition for the stress and false for the accent-group
// flag.
PhonemicWordToken::PhonemicWordToken(AllocatorBase& allocator, const String& text)
    : PhonemicWordToken(allocator, text, IndexPosition(), false)
{
}

PhonemicWordToken::PhonemicWordToken(AllocatorBase& allocator, const String& text, const IndexPosition& stress,
                                     bool isAgPrimary)
    : m_value(text, allocator)
    , m_stress(stress)
    , m_isAgPrimary(isAgPrimary)
{
}

PhonemicWordToken::PhonemicWordToken(AllocatorBase& allocator, const DataBranch& fields)
    : m_value(tokenLeaf::readText(fields, "value"), allocator)
    , m_stress(tokenLeaf::readIndex(fields, "stress"))
    , m_isAgPrimary(tokenLeaf::readBool(fields, "isAgPrimary"))
{
}

void PhonemicWordToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeText(branch, "value", m_value);
    tokenLeaf::writeIndex(branch, "stress", m_stress);
    tokenLeaf::writeBool(branch, "isAgPrimary", m_isAgPrimary);
}

} }
