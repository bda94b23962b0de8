#pragma once

#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes a syllable and counts its phonemes.
class SyllableEndToken : public TypedToken<TT_SYLLABLE_END>
{
public:
    explicit SyllableEndToken(int count);
    // Leaf "count" (decimal).
    explicit SyllableEndToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    int getCount() const { return m_count; }

private:
    int m_count;
};

using SyllableEndTokenRunTime = TokenRunTimeOf<SyllableEndToken>;

} }
