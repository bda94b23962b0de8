#pragma once

#include <base/type/index_position.h>
#include <core/data/token_base.h>
#include <core/data/token_rt.h>

#include <cstdint>

namespace tts { namespace engine {

// Opens a stress markup span (<stress pos="…">) with the stress position the
// markup gives. Markup always sets it; only a description whose "pos" is "*"
// leaves it unset.
class StressLmTagStartToken : public TypedToken<TT_STRESS_LM_TAG_START>
{
public:
    explicit StressLmTagStartToken(std::uint8_t position);
    // Leaf "pos": "*" or a decimal index.
    explicit StressLmTagStartToken(const DataBranch& fields);

    void serialize(DataBranch& branch) const override;

    const IndexPosition& getPos() const { return m_pos; }

private:
    IndexPosition m_pos;
};

using StressLmTagStartTokenRunTime = TokenRunTimeOf<StressLmTagStartToken>;

} }
