#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Closes the phonemes of the word opened by a WordStartToken.
class WordEndToken : public FieldlessToken<TT_WORD_END>
{
};

using WordEndTokenRunTime = TokenRunTimeOf<WordEndToken>;

} }
