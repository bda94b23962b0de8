#pragma once

#include <base/memory/detail/make_new.h>
#include <base/memory/proxy_allocator.h>
#include <core/resource/resource_base.h>
#include <core/resource/resource_type.h>

#include <boost/shared_ptr.hpp>

namespace tts { namespace engine {

class DataBranch;
class FileSystemInterface;
class ResourceManager;

// The run-time object of one resource class: its allocator (named after the
// type) and its factory, registered process-wide while it lives.
class ResourceRunTime
{
public:
    ResourceRunTime(AllocatorBase& parent, ResourceType type);
    virtual ~ResourceRunTime();

    ResourceRunTime(const ResourceRunTime&) = delete;
    ResourceRunTime& operator=(const ResourceRunTime&) = delete;

    virtual boost::shared_ptr<ResourceBase> create(const char* name, ResourceManager& resources,
                                                   FileSystemInterface& fileSystem, const DataBranch& parameters) = 0;

    ResourceType type() const { return m_type; }

protected:
    ProxyAllocator& allocator() { return m_allocator; }

private:
    ProxyAllocator m_allocator;
    ResourceType m_type;
};

// The run-time of resource class T (T::kType names its type). Each resource
// header names it: using XRunTime = ResourceRunTimeOf<X>.
template <typename T>
class ResourceRunTimeOf : public ResourceRunTime
{
public:
    explicit ResourceRunTimeOf(AllocatorBase& parent) : ResourceRunTime(parent, T::kType) {}

    boost::shared_ptr<ResourceBase> create(const char* name, ResourceManager& resources, FileSystemInterface& fileSystem,
                                           const DataBranch& parameters) override
    {
        return makeShared<T>(allocator(), allocator(), name, resources, fileSystem, parameters);
    }
};

namespace resource {

ResourceRunTime* getRunTime(ResourceType type);

}

} }
