#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens an accent group given by markup (<ag>).
class AgLmTagStartToken : public FieldlessToken<TT_AG_LM_TAG_START>
{
};

using AgLmTagStartTokenRunTime = TokenRunTimeOf<AgLmTagStartToken>;

} }
