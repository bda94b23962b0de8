#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens a substitution markup span (<sub>).
class SubLmTagStartToken : public FieldlessToken<TT_SUB_LM_TAG_START>
{
};

using SubLmTagStartTokenRunTime = TokenRunTimeOf<SubLmTagStartToken>;

} }
