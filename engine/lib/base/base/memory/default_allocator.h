#pragma once

#include <base/memory/heap_allocator.h>
#include <base/scoped_singleton.h>

namespace tts { namespace engine {

// The process-wide root allocator. Code that has no allocator at hand
// (a String made from a literal, for instance) draws on it.
class DefaultAllocator : public HeapAllocator, public ScopedSingleton<DefaultAllocator>
{
public:
    DefaultAllocator() = default;
};

} }
