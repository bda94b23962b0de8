/*
 * Keeps a resource's allocator, type and name, and logs "construct" and "destruct" under that name
 * for each instance.
 */
#include <core/resource/resource_base.h>

namespace tts { namespace engine {

ResourceBase::ResourceBase(AllocatorBase& allocator, ResourceType type, const char* name)
    : m_allocator(allocator)
    , m_log(allocator, name)
    , m_name(name, allocator)
    , m_type(type)
{
    m_log.info() << "construct";
}

ResourceBase::~ResourceBase()
{
    m_log.info() << "destruct";
}

} }
