#pragma once

#include <base/string/string.h>
#include <base/type/index_position.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A word as it is to be pronounced: its text, the code-point index of its
// stressed letter (unset when unknown) and whether it carries the main
// stress of its accent group.
class PhonemicWordToken : public TypedToken<TT_PHONEMIC_WORD>
{
public:
    // Stress unset, not primary.
    PhonemicWordToken(AllocatorBase& allocator, const String& text);
    PhonemicWordToken(AllocatorBase& allocator, const String& text, const IndexPosition& stress, bool isAgPrimary);
    // Leaves "value", "stress" ("*" or a decimal index) and "isAgPrimary"
    // ("True" or "False").
    PhonemicWordToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const String& getValue() const { return m_value; }
    const IndexPosition& getStress() const { return m_stress; }
    bool isAgPrimary() const { return m_isAgPrimary; }

private:
    String m_value;
    IndexPosition m_stress;
    bool m_isAgPrimary;
};

using PhonemicWordTokenRunTime = TokenRunTimeOf<PhonemicWordToken>;

} }
