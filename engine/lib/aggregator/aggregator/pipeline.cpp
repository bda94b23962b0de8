/*
 * Maps each Pipeline value to the name a configuration gives for it, as the enumeration::table
 * specialization that pipeline.h declares.
 */
#include <aggregator/pipeline.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<Pipeline>()
{
    // The array is static, so the pointer returned stays valid after the call; the entry with a
    // null name marks the end of the list.
    static const Entry entries[] = {
        {"TextToPhrases", PL_TEXT_TO_PHRASES},
        {"TextToMorphSyntagmas", PL_TEXT_TO_MORPH_SYNTAGMAS},
        {"TextToPhoneticSyntagmas", PL_TEXT_TO_PHONETIC_SYNTAGMAS},
        {"TextToPhonemes", PL_TEXT_TO_PHONEMES},
        {"TextToSyllabifiedPhonemes", PL_TEXT_TO_SYLLABIFIED_PHONEMES},
        {"TextToLabs", PL_TEXT_TO_LABS},
        {"TextToSpeech", PL_TEXT_TO_SPEECH},
        {"MorphSyntagmaDetermination", PL_MORPH_SYNTAGMA_DETERMINATION},
        {"MorphSyntagmasToPhoneticSyntagmas", PL_MORPH_SYNTAGMAS_TO_PHONETIC_SYNTAGMAS},
        {"PhoneticSyntagmasToPhonemes", PL_PHONETIC_SYNTAGMAS_TO_PHONEMES},
        {nullptr, PL_COUNT},
    };
    return entries;
}

} } }
