#pragma once

#include <base/memory/stl_allocator.h>
#include <core/resource/resource_config.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace tts { namespace engine {

class AllocatorBase;
class ResourceBase;
class ResourceManager;

// Every resource an aggregator has made, with the configuration it was made
// from, so that a later configuration listing the same resource takes it
// instead of reading its data again. A resource fetches the resources it
// builds on by the names its parameters give, so it matches only when
// those names still lead to the very resources it was made with.
class ResourceCache
{
public:
    explicit ResourceCache(AllocatorBase& allocator);

    // The resource made from an equal configuration (type, name and
    // parameters) over the same resources of `current`; empty when none was.
    boost::shared_ptr<ResourceBase> find(const ResourceConfig& config, const ResourceManager& current) const;

    // Keeps `resource`, made from `config` over the resources of `current`.
    void add(const ResourceConfig& config, const ResourceManager& current, const boost::shared_ptr<ResourceBase>& resource);

private:
    using Resources = std::vector<boost::shared_ptr<ResourceBase>, StlAllocator<boost::shared_ptr<ResourceBase>>>;

    struct Entry
    {
        Entry(const ResourceConfig& config, Resources dependencies, const boost::shared_ptr<ResourceBase>& resource,
              AllocatorBase& allocator);

        ResourceConfig config;
        Resources dependencies;
        boost::shared_ptr<ResourceBase> resource;
    };

    // The resources of `current` that the parameters of `config` name, in
    // the order of the parameters.
    Resources dependenciesOf(const ResourceConfig& config, const ResourceManager& current) const;

    AllocatorBase& m_allocator;
    std::vector<Entry, StlAllocator<Entry>> m_entries;
};

} }
