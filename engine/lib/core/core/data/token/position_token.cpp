/*
 * Stores an offset in the input text and round-trips it through tokenLeaf as the single decimal
 * leaf "value".
 */
#include <core/data/token/position_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

PositionToken::PositionToken(int position) : m_value(position) {}

PositionToken::PositionToken(const DataBranch& fields) : m_value(tokenLeaf::readInt(fields, "value")) {}

void PositionToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeInt(branch, "value", m_value);
}

} }
