/*
 * Lets standard containers draw their memory from an engine allocator, so container storage is
 * counted with the rest of its owner's memory.
 */
#pragma once

#include <base/memory/allocator_base.h>

#include <cstddef>

namespace tts { namespace engine {

// Adapts an engine allocator to the standard containers.
template <typename T>
class StlAllocator
{
public:
    using value_type = T;

    explicit StlAllocator(AllocatorBase& allocator) noexcept : m_allocator(&allocator) {}
    template <typename U>
    StlAllocator(const StlAllocator<U>& other) noexcept : m_allocator(&other.engineAllocator()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(m_allocator->allocate(n * sizeof(T))); }
    // The count is ignored because the engine allocator frees by pointer alone.
    void deallocate(T* p, std::size_t) noexcept { m_allocator->deallocate(p); }

    AllocatorBase& engineAllocator() const noexcept { return *m_allocator; }

    // Adapters are equal when they share one engine allocator, so either can free the other's
    // memory; String's move assignment relies on this to decide between swapping and copying.
    template <typename U>
    bool operator==(const StlAllocator<U>& other) const noexcept { return m_allocator == &other.engineAllocator(); }
    template <typename U>
    bool operator!=(const StlAllocator<U>& other) const noexcept { return !(*this == other); }

private:
    AllocatorBase* m_allocator;
};

} }
