/*
 * Builds the type string, name string and parameter tree of one instance description in a given
 * allocator.
 */
#include <core/tools/instance_config.h>

namespace tts { namespace engine {

InstanceConfig::InstanceConfig(AllocatorBase& allocator, const char* typeName, const char* instanceName)
    : type(typeName, allocator)
    , name(instanceName, allocator)
    , parameters(allocator)
{
}

// Takes another description's type, name and parameters into the allocator passed here, which may
// differ from the source's.
InstanceConfig::InstanceConfig(const InstanceConfig& other, AllocatorBase& allocator)
    : type(other.type, allocator)
    , name(other.name, allocator)
    , parameters(other.parameters, allocator)
{
}

} }
