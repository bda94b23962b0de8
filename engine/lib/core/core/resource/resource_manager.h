#pragma once

#include <base/assert.h>
#include <base/memory/stl_allocator.h>
#include <core/resource/resource_base.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace tts { namespace engine {

// Name lookup over the resources of the current configuration, in
// registration order.
class ResourceManager
{
public:
    explicit ResourceManager(AllocatorBase& allocator);

    void add(const boost::shared_ptr<ResourceBase>& resource);
    void clear();

    // The first resource registered under `name`; empty when there is none.
    boost::shared_ptr<ResourceBase> find(const char* name) const;

    // The first resource registered under `name`, which must be a T.
    template <typename T>
    boost::shared_ptr<T> get(const char* name) const
    {
        const boost::shared_ptr<ResourceBase> found = find(name);
        boost::shared_ptr<T> ret = boost::dynamic_pointer_cast<T>(found);
        if (found)
            TTS_ASSERT(ret != NULL);
        TTS_ASSERT(ret && "Can't find resource.");
        return ret;
    }

private:
    std::vector<boost::shared_ptr<ResourceBase>, StlAllocator<boost::shared_ptr<ResourceBase>>> m_resources;
};

} }
