/*
 * Builds every listed run-time with this "Resource" allocator as parent; as the base class, it is
 * already constructed.
 */
#include <core/resource/resource_run_times.h>

namespace tts { namespace engine {

ResourceRunTimes::ResourceRunTimes(AllocatorBase& parent)
    : ProxyAllocator("Resource", parent)
    , m_runTimes(*this)
{
}

} }
