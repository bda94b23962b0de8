/*
 * Each call reads the parent's counter before and after forwarding and applies the difference, so
 * every proxy up the chain sees the same bytes.
 */
#include <base/memory/proxy_allocator.h>

namespace tts { namespace engine {

void* ProxyAllocator::allocate(std::size_t size)
{
    const std::size_t before = m_parent.allocatedSize();
    void* pointer = m_parent.allocate(size);
    m_allocated += m_parent.allocatedSize() - before;
    return pointer;
}

void ProxyAllocator::deallocate(void* pointer)
{
    const std::size_t before = m_parent.allocatedSize();
    m_parent.deallocate(pointer);
    m_allocated -= before - m_parent.allocatedSize();
}

} }
