#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes an accent group.
class AccentGroupEndToken : public FieldlessToken<TT_ACCENT_GROUP_END>
{
};

using AccentGroupEndTokenRunTime = TokenRunTimeOf<AccentGroupEndToken>;

} }
