/*
 * Keeps the stress position from the markup as an IndexPosition and round-trips it through the
 * leaf "pos", where "*" stands for unset.
 */
#include <core/data/token/stress_lm_tag_start_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

StressLmTagStartToken::StressLmTagStartToken(std::uint8_t position) : m_pos(position) {}

StressLmTagStartToken::StressLmTagStartToken(const DataBranch& fields) : m_pos(tokenLeaf::readIndex(fields, "pos")) {}

void StressLmTagStartToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeIndex(branch, "pos", m_pos);
}

} }
