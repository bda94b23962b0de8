#pragma once

#include <base/assert.h>

#include <cstddef>
#include <new>
#include <utility>

namespace tts { namespace engine {

// Every engine object, String and token is allocated through an allocator of
// this interface, so that each part of the engine knows how much memory it
// holds (see ProxyAllocator).
class AllocatorBase
{
public:
    virtual ~AllocatorBase() = default;

    virtual void* allocate(std::size_t size) = 0;
    virtual void deallocate(void* pointer) = 0;
    // Bytes currently allocated through this allocator.
    virtual std::size_t allocatedSize() const = 0;

    // Allocates and constructs a T; memory is returned if the constructor throws.
    template <typename T, typename... Args>
    T* makeNew(Args&&... args)
    {
        void* memory = allocate(sizeof(T));
        try
        {
            return new (memory) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            deallocate(memory);
            throw;
        }
    }

    // Destroys an object made by makeNew of this allocator and frees it.
    template <typename T>
    void makeDelete(T* p)
    {
        TTS_ASSERT(p != NULL);
        p->~T();
        deallocate(const_cast<void*>(static_cast<const void*>(p)));
    }
};

} }
