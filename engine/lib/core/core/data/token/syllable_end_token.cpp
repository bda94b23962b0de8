/*
 * Carries the phoneme count of a syllable and round-trips it through tokenLeaf as the decimal leaf
 * "count".
 */
#include <core/data/token/syllable_end_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

SyllableEndToken::SyllableEndToken(int count) : m_count(count) {}

SyllableEndToken::SyllableEndToken(const DataBranch& fields) : m_count(tokenLeaf::readInt(fields, "count")) {}

void SyllableEndToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeInt(branch, "count", m_count);
}

} }
