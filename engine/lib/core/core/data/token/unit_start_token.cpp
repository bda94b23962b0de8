/*
 * Holds the category of a text unit and round-trips it as the leaf "category" by its enumeration
 * name.
 */
#include <core/data/token/unit_start_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

UnitStartToken::UnitStartToken(UnitCategory category) : m_category(category) {}

// Uses readNameOr, unlike the punctuation and synt-tag tokens, so an unrecognised category still
// yields a token.
UnitStartToken::UnitStartToken(const DataBranch& fields)
    : m_category(tokenLeaf::readNameOr(fields, "category", UC_UNDEFINED))
{
}

void UnitStartToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeName(branch, "category", m_category);
}

} }
