#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes the replacement text of a markup substitution.
class ReplLmTagEndToken : public FieldlessToken<TT_REPL_LM_TAG_END>
{
};

using ReplLmTagEndTokenRunTime = TokenRunTimeOf<ReplLmTagEndToken>;

} }
