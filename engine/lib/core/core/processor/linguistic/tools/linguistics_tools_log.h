#pragma once

#include <base/log/log.h>

namespace tts { namespace engine {

// The log of the linguistic functions that several processors share: their
// messages carry the entity name "LinguisticsTools" instead of the name of
// the processor that called them.
inline EntityLog linguisticsToolsLog(AllocatorBase& allocator)
{
    return EntityLog(allocator, "LinguisticsTools");
}

} }
