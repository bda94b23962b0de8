/*
 * Holds the contour and the pause that a synt tag gives, and writes each as a leaf holding its
 * enumeration name.
 */
#include <core/data/token/synt_lm_tag_token.h>

#include <core/data/token/token_leaf.h>

namespace tts { namespace engine {

SyntLmTagToken::SyntLmTagToken(ContourType contour, PauseType pause) : m_contour(contour), m_pause(pause) {}

// Uses readName without a fallback, so an unknown name is not mapped to an undefined value.
SyntLmTagToken::SyntLmTagToken(const DataBranch& fields)
    : m_contour(tokenLeaf::readName<ContourType>(fields, "contour"))
    , m_pause(tokenLeaf::readName<PauseType>(fields, "pause"))
{
}

void SyntLmTagToken::serialize(DataBranch& branch) const
{
    tokenLeaf::writeName(branch, "contour", m_contour);
    tokenLeaf::writeName(branch, "pause", m_pause);
}

} }
