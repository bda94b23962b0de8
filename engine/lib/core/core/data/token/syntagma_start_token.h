#pragma once

#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens a syntagma: its intonation contour and boundary pause class, whether
// it may be divided further, and whether its borders come from markup.
class SyntagmaStartToken : public TypedToken<TT_SYNTAGMA_START>
{
public:
    SyntagmaStartToken(ContourType contour, PauseType pause, bool canBeSplitted, bool hasManualSyntMarkup);
    // Leaves "contour" and "pause" (unknown names give "*"), then
    // "canBeSplitted" and "hasManualSyntMarkup" ("True" or "False").
    explicit SyntagmaStartToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    ContourType getContour() const { return m_contour; }
    PauseType getPause() const { return m_pause; }
    bool canBeSplitted() const { return m_canBeSplitted; }
    bool hasManualSyntMarkup() const { return m_hasManualSyntMarkup; }

private:
    ContourType m_contour;
    PauseType m_pause;
    bool m_canBeSplitted;
    bool m_hasManualSyntMarkup;
};

using SyntagmaStartTokenRunTime = TokenRunTimeOf<SyntagmaStartToken>;

} }
