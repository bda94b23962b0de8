#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes the syntagma opened by a SyntagmaStartToken.
class SyntagmaEndToken : public FieldlessToken<TT_SYNTAGMA_END>
{
};

using SyntagmaEndTokenRunTime = TokenRunTimeOf<SyntagmaEndToken>;

} }
