#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens an accent group: words pronounced under one main stress.
class AccentGroupStartToken : public FieldlessToken<TT_ACCENT_GROUP_START>
{
};

using AccentGroupStartTokenRunTime = TokenRunTimeOf<AccentGroupStartToken>;

} }
