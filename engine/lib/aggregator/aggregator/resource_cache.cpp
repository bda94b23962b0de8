/*
 * Remembers each made resource with a copy of its configuration and the resources its parameters
 * named when it was made. find and add both compute those named resources from the current manager
 * the same way, so a hit needs an equal type, name and parameters and the very same resource
 * objects.
 */
#include <aggregator/resource_cache.h>

#include <core/resource/resource_base.h>
#include <core/resource/resource_manager.h>

#include <utility>

namespace tts { namespace engine {

// The configuration is copied with the cache's allocator, so the entry outlives the caller's
// configuration.
ResourceCache::Entry::Entry(const ResourceConfig& config, Resources dependencies,
                            const boost::shared_ptr<ResourceBase>& resource, AllocatorBase& allocator)
    : config(config, allocator), dependencies(std::move(dependencies)), resource(resource)
{
}

ResourceCache::ResourceCache(AllocatorBase& allocator)
    : m_allocator(allocator), m_entries(StlAllocator<Entry>(allocator))
{
}

boost::shared_ptr<ResourceBase> ResourceCache::find(const ResourceConfig& config, const ResourceManager& current) const
{
    // This is computed before the scan: an equal configuration misses when one of its parameters
    // now names a different resource.
    const Resources dependencies = dependenciesOf(config, current);
    // The scan is linear and the first equal entry wins; add does not check for duplicates.
    for (const Entry& entry : m_entries)
        if (entry.config.type == config.type && entry.config.name == config.name &&
            entry.config.parameters == config.parameters && entry.dependencies == dependencies)
            return entry.resource;
    return boost::shared_ptr<ResourceBase>();
}

void ResourceCache::add(const ResourceConfig& config, const ResourceManager& current,
                        const boost::shared_ptr<ResourceBase>& resource)
{
    m_entries.emplace_back(config, dependenciesOf(config, current), resource, m_allocator);
}

ResourceCache::Resources ResourceCache::dependenciesOf(const ResourceConfig& config,
                                                       const ResourceManager& current) const
{
    // Each parameter leaf's value is tried as a resource name in `current`; a value that names
    // none adds nothing.
    Resources dependencies{StlAllocator<boost::shared_ptr<ResourceBase>>(m_allocator)};
    for (const DataLeaf& leaf : config.parameters.leaves())
        if (const boost::shared_ptr<ResourceBase> named = current.find(leaf.value.c_str()))
            dependencies.push_back(named);
    return dependencies;
}

} }
