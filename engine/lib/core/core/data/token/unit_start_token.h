#pragma once

#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens a text unit (a numeral, for instance) and names its kind.
class UnitStartToken : public TypedToken<TT_UNIT_START>
{
public:
    explicit UnitStartToken(UnitCategory category);
    // Leaf "category"; an unknown name gives "*".
    explicit UnitStartToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    UnitCategory getCategory() const { return m_category; }

private:
    UnitCategory m_category;
};

using UnitStartTokenRunTime = TokenRunTimeOf<UnitStartToken>;

} }
