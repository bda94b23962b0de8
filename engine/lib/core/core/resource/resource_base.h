#pragma once

#include <base/log/log.h>
#include <base/string/string.h>
#include <core/resource/resource_type.h>

namespace tts { namespace engine {

class AllocatorBase;

// A piece of linguistic or acoustic data, read once when it is built.
// Concrete resources add their own lookup operations.
class ResourceBase
{
public:
    ResourceBase(AllocatorBase& allocator, ResourceType type, const char* name);
    virtual ~ResourceBase();

    ResourceBase(const ResourceBase&) = delete;
    ResourceBase& operator=(const ResourceBase&) = delete;

    ResourceType type() const { return m_type; }
    const String& name() const { return m_name; }

protected:
    AllocatorBase& allocator() const { return m_allocator; }
    const EntityLog& log() const { return m_log; }

private:
    AllocatorBase& m_allocator;
    EntityLog m_log;
    String m_name;
    ResourceType m_type;
};

} }
