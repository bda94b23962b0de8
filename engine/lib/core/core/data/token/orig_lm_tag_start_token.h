#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens the original text of a markup substitution.
class OrigLmTagStartToken : public FieldlessToken<TT_ORIG_LM_TAG_START>
{
};

using OrigLmTagStartTokenRunTime = TokenRunTimeOf<OrigLmTagStartToken>;

} }
