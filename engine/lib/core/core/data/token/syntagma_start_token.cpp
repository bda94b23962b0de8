/*
 * Holds a syntagma's contour, pause and two flags, and maps them to and from four leaves through
 * tokenLeaf. Contour and pause are written by their enumeration names, and the two flags as "True"
 * or "False".
 */
#include <core/data/token/syntagma_start_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

SyntagmaStartToken::SyntagmaStartToken(ContourType contour, PauseType pause, bool canBeSplitted,
                                       bool hasManualSyntMarkup)
    : m_contour(contour)
    , m_pause(pause)
    , m_canBeSplitted(canBeSplitted)
    , m_hasManualSyntMarkup(hasManualSyntMarkup)
{
}

// Unknown names are let through as "*": the initial processor drops such a
// token with a warning instead of failing the run.
SyntagmaStartToken::SyntagmaStartToken(const DataBranch& fields)
    : m_contour(tokenLeaf::readNameOr(fields, "contour", CT_UNDEFINED))
    , m_pause(tokenLeaf::readNameOr(fields, "pause", PAUSE_UNDEFINED))
    , m_canBeSplitted(tokenLeaf::readBool(fields, "canBeSplitted"))
    , m_hasManualSyntMarkup(tokenLeaf::readBool(fields, "hasManualSyntMarkup"))
{
}

// Writes exactly the four leaves the description constructor looks up by name, so this output can
// rebuild the token.
void SyntagmaStartToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeName(branch, "contour", m_contour);
    tokenLeaf::writeName(branch, "pause", m_pause);
    tokenLeaf::writeBool(branch, "canBeSplitted", m_canBeSplitted);
    tokenLeaf::writeBool(branch, "hasManualSyntMarkup", m_hasManualSyntMarkup);
}

} }
