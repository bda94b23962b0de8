#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes an accent group given by markup (</ag>).
class AgLmTagEndToken : public FieldlessToken<TT_AG_LM_TAG_END>
{
};

using AgLmTagEndTokenRunTime = TokenRunTimeOf<AgLmTagEndToken>;

} }
