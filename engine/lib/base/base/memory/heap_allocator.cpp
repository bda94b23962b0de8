#include <base/memory/heap_allocator.h>

#include <cstdlib>
#include <new>

namespace tts { namespace engine {

namespace {

// The block header keeps the requested size; it is as large as the strictest
// fundamental alignment so the user part stays suitably aligned.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

}

void* HeapAllocator::allocate(std::size_t size)
{
    void* block = std::malloc(kHeaderSize + size);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    m_allocated += size;
    return static_cast<char*>(block) + kHeaderSize;
}

void HeapAllocator::deallocate(void* pointer)
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeaderSize;
    m_allocated -= *static_cast<std::size_t*>(block);
    std::free(block);
}

} }
