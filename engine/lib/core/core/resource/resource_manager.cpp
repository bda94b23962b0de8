/*
 * Holds shared pointers to resources in the given allocator; find walks them in insertion order,
 * comparing names one by one.
 */
#include <core/resource/resource_manager.h>

namespace tts { namespace engine {

ResourceManager::ResourceManager(AllocatorBase& allocator)
    : m_resources(StlAllocator<boost::shared_ptr<ResourceBase>>(allocator))
{
}

void ResourceManager::add(const boost::shared_ptr<ResourceBase>& resource)
{
    m_resources.push_back(resource);
}

void ResourceManager::clear()
{
    m_resources.clear();
}

boost::shared_ptr<ResourceBase> ResourceManager::find(const char* name) const
{
    // Duplicate names are accepted, and the earliest added wins; a name with no match returns an
    // empty pointer rather than failing.
    for (const boost::shared_ptr<ResourceBase>& resource : m_resources)
        if (resource->name() == name)
            return resource;
    return boost::shared_ptr<ResourceBase>();
}

} }
