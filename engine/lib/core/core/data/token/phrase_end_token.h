#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes a phrase.
class PhraseEndToken : public FieldlessToken<TT_PHRASE_END>
{
};

using PhraseEndTokenRunTime = TokenRunTimeOf<PhraseEndToken>;

} }
