/*
 * This object is the parent allocator of every run-time in the set.
 */
#include <core/processor/processor_run_times.h>

namespace tts { namespace engine {

ProcessorRunTimes::ProcessorRunTimes(AllocatorBase& parent)
    : ProxyAllocator("Processor", parent)
    , m_runTimes(*this)
{
}

} }
