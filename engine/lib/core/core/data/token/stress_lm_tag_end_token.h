#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes a stress markup span (</stress>).
class StressLmTagEndToken : public FieldlessToken<TT_STRESS_LM_TAG_END>
{
};

using StressLmTagEndTokenRunTime = TokenRunTimeOf<StressLmTagEndToken>;

} }
