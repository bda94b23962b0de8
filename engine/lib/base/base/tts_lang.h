#pragma once

#include <base/enum.h>

namespace tts { namespace engine {

// Language of the engine's tables and pipelines. "en" exists as a name but
// has no pipeline and only the Latin letter table.
enum TtsLang
{
    TL_BE = 0,
    TL_EN = 1,
    TL_RU = 2,
    TL_COUNT = 3
};

namespace enumeration {
template <>
const Entry* table<TtsLang>();
}

} }
