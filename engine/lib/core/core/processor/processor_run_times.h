#pragma once

#include <base/memory/proxy_allocator.h>
#include <core/processor/final_processor.h>
#include <core/processor/initial_processor.h>
#include <core/tools/run_time_set.h>

namespace tts { namespace engine {

// The run-time objects of all implemented processor classes, under one
// allocator named "Processor". While it lives every listed processor type
// can be created by name; a class is made available by adding its run-time
// to the list.
class ProcessorRunTimes : public ProxyAllocator
{
public:
    explicit ProcessorRunTimes(AllocatorBase& parent);

private:
    RunTimeSet<
        InitialProcessorRunTime,
        FinalProcessorRunTime
    > m_runTimes;
};

} }
