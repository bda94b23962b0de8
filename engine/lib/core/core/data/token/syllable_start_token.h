#pragma once

#include <core/data/token/fieldless_token.h>
#include <core/data/token_rt.h>

namespace tts { namespace engine {

// Opens a syllable; its SyllableEndToken carries the phoneme count.
class SyllableStartToken : public FieldlessToken<TT_SYLLABLE_START>
{
};

using SyllableStartTokenRunTime = TokenRunTimeOf<SyllableStartToken>;

} }
