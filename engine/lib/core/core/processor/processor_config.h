#pragma once

#include <base/memory/stl_allocator.h>
#include <core/tools/instance_config.h>

#include <vector>

namespace tts { namespace engine {

// One element of a pipeline: a processor type name (a ProcessorType name),
// the processor's name and its parameters.
struct ProcessorConfig : InstanceConfig
{
    using InstanceConfig::InstanceConfig;
};

using ProcessorConfigList = std::vector<ProcessorConfig, StlAllocator<ProcessorConfig>>;

} }
