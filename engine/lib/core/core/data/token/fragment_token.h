#pragma once

#include <base/string/string.h>
#include <core/data/token_base.h>
#include <core/data/token_fields.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A run of input characters of one symbol category.
class FragmentToken : public TypedToken<TT_FRAGMENT>
{
public:
    FragmentToken(AllocatorBase& allocator, const String& text, SymbolCategory category);
    // Leaves "value" and "category"; an unknown category fails "isOk".
    FragmentToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const String& getValue() const { return m_value; }
    SymbolCategory getCategory() const { return m_category; }

private:
    String m_value;
    SymbolCategory m_category;
};

using FragmentTokenRunTime = TokenRunTimeOf<FragmentToken>;

} }
