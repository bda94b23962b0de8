/*
 * Maps each TtsLang to its short name; the null-named TL_COUNT entry ends the table.
 */
#include <base/tts_lang.h>

namespace tts { namespace engine { namespace enumeration {

template <>
const Entry* table<TtsLang>()
{
    static const Entry entries[] = {
        {"be", TL_BE},
        {"en", TL_EN},
        {"ru", TL_RU},
        {nullptr, TL_COUNT},
    };
    return entries;
}

} } }
