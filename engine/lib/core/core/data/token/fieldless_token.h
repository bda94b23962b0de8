#pragma once

#include <core/data/token_base.h>

namespace tts { namespace engine {

// Base of the tokens that carry no data (the end brackets, the bare start
// brackets and the markup tags): they write nothing and read nothing.
template <TokenType Type>
class FieldlessToken : public TypedToken<Type>
{
public:
    void serialize(DataBranch&) const override {}
};

} }
