#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens the replacement text of a markup substitution.
class ReplLmTagStartToken : public FieldlessToken<TT_REPL_LM_TAG_START>
{
};

using ReplLmTagStartTokenRunTime = TokenRunTimeOf<ReplLmTagStartToken>;

} }
