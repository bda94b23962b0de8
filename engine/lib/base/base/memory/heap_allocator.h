#pragma once

#include <base/memory/allocator_base.h>

namespace tts { namespace engine {

// Allocates from the process heap and counts the requested bytes; each block
// remembers its size so that deallocation subtracts exactly what allocation added.
class HeapAllocator : public AllocatorBase
{
public:
    HeapAllocator() = default;
    ~HeapAllocator() override = default;

    void* allocate(std::size_t size) override;
    void deallocate(void* pointer) override;
    std::size_t allocatedSize() const override { return m_allocated; }

private:
    std::size_t m_allocated = 0;
};

} }
