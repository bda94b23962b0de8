#pragma once

#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A syntagma border given by markup (<synt>), with its contour and pause.
class SyntLmTagToken : public TypedToken<TT_SYNT_LM_TAG>
{
public:
    SyntLmTagToken(ContourType contour, PauseType pause);
    // Leaves "contour" and "pause"; unknown names fail "isOk".
    explicit SyntLmTagToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    ContourType getContour() const { return m_contour; }
    PauseType getPause() const { return m_pause; }

private:
    ContourType m_contour;
    PauseType m_pause;
};

using SyntLmTagTokenRunTime = TokenRunTimeOf<SyntLmTagToken>;

} }
