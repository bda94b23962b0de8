#include <core/data/token/phoneme_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

PhonemeToken::PhonemeToken(Phoneme phoneme) : m_value(phoneme) {}

// An unknown name is let through as PH_UNDEFINED: the initial processor
// drops such a token with a warning instead of failing the run.
PhonemeToken::PhonemeToken(const DataBranch& fields) : m_value(tokenLeaf::readNameOr(fields, "value", PH_UNDEFINED)) {}

void PhonemeToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeName(branch, "value", m_value);
}

} }
