#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes a substitution markup span (</sub>).
class SubLmTagEndToken : public FieldlessToken<TT_SUB_LM_TAG_END>
{
};

using SubLmTagEndTokenRunTime = TokenRunTimeOf<SubLmTagEndToken>;

} }
