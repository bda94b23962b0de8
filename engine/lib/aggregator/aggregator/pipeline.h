#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// The processor chains a configuration can select, named by the stages they
// chain between the initial and the final processor.
enum Pipeline
{
    PL_TEXT_TO_PHRASES = 0,
    PL_TEXT_TO_MORPH_SYNTAGMAS = 1,
    PL_TEXT_TO_PHONETIC_SYNTAGMAS = 2,
    PL_TEXT_TO_PHONEMES = 3,
    PL_TEXT_TO_SYLLABIFIED_PHONEMES = 4,
    PL_TEXT_TO_LABS = 5,
    PL_TEXT_TO_SPEECH = 6,
    PL_MORPH_SYNTAGMA_DETERMINATION = 7,
    PL_MORPH_SYNTAGMAS_TO_PHONETIC_SYNTAGMAS = 8,
    PL_PHONETIC_SYNTAGMAS_TO_PHONEMES = 9,
    PL_COUNT = 10
};

namespace enumeration {
template <>
const Entry* table<Pipeline>();
}

} }
