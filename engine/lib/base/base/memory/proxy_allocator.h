#pragma once

#include <base/memory/allocator_base.h>

namespace tts { namespace engine {

// Forwards to a parent allocator and counts, by the change of the parent's
// counter across each call, the bytes held through this proxy (including
// through proxies below it). Proxies form a tree named by role.
class ProxyAllocator : public AllocatorBase
{
public:
    ProxyAllocator(const char* name, AllocatorBase& parent) : m_name(name), m_parent(parent) {}
    ~ProxyAllocator() override = default;

    void* allocate(std::size_t size) override;
    void deallocate(void* pointer) override;
    std::size_t allocatedSize() const override { return m_allocated; }

    const char* name() const { return m_name; }
    AllocatorBase& parent() const { return m_parent; }

private:
    const char* m_name;
    AllocatorBase& m_parent;
    std::size_t m_allocated = 0;
};

} }
