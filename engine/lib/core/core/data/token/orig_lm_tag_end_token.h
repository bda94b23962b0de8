#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes the original text of a markup substitution.
class OrigLmTagEndToken : public FieldlessToken<TT_ORIG_LM_TAG_END>
{
};

using OrigLmTagEndTokenRunTime = TokenRunTimeOf<OrigLmTagEndToken>;

} }
