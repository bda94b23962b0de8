#pragma once

#include <core/data/data/phoneme.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// One phoneme of a word.
class PhonemeToken : public TypedToken<TT_PHONEME>
{
public:
    explicit PhonemeToken(Phoneme phoneme);
    // Leaf "value"; an unknown name gives PH_UNDEFINED.
    explicit PhonemeToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    Phoneme getValue() const { return m_value; }

private:
    Phoneme m_value;
};

using PhonemeTokenRunTime = TokenRunTimeOf<PhonemeToken>;

} }
