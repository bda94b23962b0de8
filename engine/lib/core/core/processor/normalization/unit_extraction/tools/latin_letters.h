#pragma once

#include <base/string/string.h>

namespace tts { namespace engine { namespace latin_letters {

// The Russian name of an English letter of either case (эй, би, ...); null
// for any other character.
const char* letterName(CodePoint letter);

} } }
