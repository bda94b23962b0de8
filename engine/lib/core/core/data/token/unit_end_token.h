#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes the text unit opened by a UnitStartToken.
class UnitEndToken : public FieldlessToken<TT_UNIT_END>
{
};

using UnitEndTokenRunTime = TokenRunTimeOf<UnitEndToken>;

} }
