#pragma once

#include <base/string/string.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A piece of raw input text, not yet divided into fragments.
class TextToken : public TypedToken<TT_TEXT>
{
public:
    TextToken(AllocatorBase& allocator, const String& text);
    // Leaf "value".
    TextToken(AllocatorBase& allocator, const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const String& getValue() const { return m_value; }

private:
    String m_value;
};

using TextTokenRunTime = TokenRunTimeOf<TextToken>;

} }
