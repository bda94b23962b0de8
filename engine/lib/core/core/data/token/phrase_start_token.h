#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens a phrase.
class PhraseStartToken : public FieldlessToken<TT_PHRASE_START>
{
};

using PhraseStartTokenRunTime = TokenRunTimeOf<PhraseStartToken>;

} }
