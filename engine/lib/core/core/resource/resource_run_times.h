#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/tools/run_time_set.h>

namespace tts { namespace engine {

// The run-time objects of all implemented resource classes, under one
// allocator named "Resource". While it lives every listed resource type can
// be created by name; a class is made available by adding its run-time to
// the list.
class ResourceRunTimes : public ProxyAllocator
{
public:
    explicit ResourceRunTimes(AllocatorBase& parent);

private:
    RunTimeSet<
    > m_runTimes;
};

} }
