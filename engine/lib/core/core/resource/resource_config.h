#pragma once

#include <base/memory/stl_allocator.h>
#include <core/tools/instance_config.h>

#include <vector>

namespace tts { namespace engine {

// One resource of a configuration: a resource type name (a ResourceType
// name), the resource's name and its parameters.
struct ResourceConfig : InstanceConfig
{
    using InstanceConfig::InstanceConfig;
};

using ResourceConfigList = std::vector<ResourceConfig, StlAllocator<ResourceConfig>>;

} }
