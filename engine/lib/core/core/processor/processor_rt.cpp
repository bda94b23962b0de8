#include <core/processor/processor_rt.h>

#include <base/assert.h>
#include <base/enum.h>

namespace tts { namespace engine {

namespace {

ProcessorRunTime* g_rts[PT_COUNT] = {};

}

ProcessorRunTime::ProcessorRunTime(AllocatorBase& parent, ProcessorType type)
    : m_allocator(enumeration::toString(type), parent)
    , m_type(type)
{
    const int i = type;
    TTS_ASSERT(NULL == g_rts[i]);
    g_rts[i] = this;
}

ProcessorRunTime::~ProcessorRunTime()
{
    // Only the run-time that holds the slot clears it: a second set that
    // failed to register must not unregister the live one.
    const int i = m_type;
    if (g_rts[i] == this)
        g_rts[i] = NULL;
}

namespace processor {

ProcessorRunTime* getRunTime(ProcessorType type)
{
    ProcessorRunTime* rt = (type >= 0 && type < PT_COUNT) ? g_rts[type] : NULL;
    TTS_ASSERT(rt);
    return rt;
}

}

} }
