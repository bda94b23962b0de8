#pragma once

#include <core/data/token_base.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// A place in the input text, carried through the pipeline so that output
// events can be tied to it.
class PositionToken : public TypedToken<TT_POSITION>
{
public:
    explicit PositionToken(int position);
    // Leaf "value" (decimal).
    explicit PositionToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    int getValue() const { return m_value; }

private:
    int m_value;
};

using PositionTokenRunTime = TokenRunTimeOf<PositionToken>;

} }
