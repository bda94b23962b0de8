#pragma once

#include <base/assert.h>
#include <base/memory/stl_allocator.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tts { namespace engine {

// Names an object of a HandleManager (an open file, for instance); 0 never
// names a live object.
using Handle = std::uint64_t;

// A table of objects addressed by handles. The low 16 bits of a handle are
// the position of its index entry; the bits above count how often that entry
// has been issued, so a handle that was removed stays invalid even after its
// entry is reused. Objects are kept densely packed: removal moves the last
// object into the freed place.
template <typename T>
class HandleManager
{
public:
    explicit HandleManager(AllocatorBase& allocator)
        : m_indices(StlAllocator<Index>(allocator))
        , m_objects(StlAllocator<Object>(allocator))
    {
    }

    Handle add(T object)
    {
        std::size_t entry = m_freeList;
        if (entry == kNone)
        {
            // Beyond 0x10000 entries the position would spill into the issue count.
            TTS_ASSERT(m_indices.size() < kIdStep && "Too many handles.");
            entry = m_indices.size();
            m_indices.push_back(Index{entry, kNone, kNone});
        }
        Index& index = m_indices[entry];
        m_objects.push_back(Object{std::move(object), entry});
        m_freeList = index.next;
        index.index = m_objects.size() - 1;
        index.id += kIdStep;
        return index.id;
    }

    bool has(Handle handle) const
    {
        const std::size_t indexHandle = handle & kIndexMask;
        return indexHandle < m_indices.size() && m_indices[indexHandle].index != kNone && m_indices[indexHandle].id == handle;
    }

    T& lookup(Handle handle)
    {
        const std::size_t indexHandle = handle & kIndexMask;
        TTS_ASSERT(indexHandle < m_indices.size());
        TTS_ASSERT(m_indices[indexHandle].index < m_objects.size());
        return m_objects[m_indices[indexHandle].index].object;
    }

    void remove(Handle handle)
    {
        TTS_ASSERT(has(handle));
        Index& index = m_indices[handle & kIndexMask];
        const std::size_t position = index.index;
        index.next = m_freeList;
        index.index = kNone;
        m_freeList = handle & kIndexMask;
        if (position != m_objects.size() - 1)
        {
            m_objects[position] = std::move(m_objects.back());
            m_indices[m_objects[position].indexEntry].index = position;
        }
        m_objects.pop_back();
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr Handle kIndexMask = 0xFFFF;
    static constexpr Handle kIdStep = 0x10000;

    struct Index
    {
        Handle id;          // the handle last issued for this entry
        std::size_t index;  // position in m_objects, kNone when free
        std::size_t next;   // next free entry, kNone at the end
    };

    struct Object
    {
        T object;
        std::size_t indexEntry;
    };

    std::vector<Index, StlAllocator<Index>> m_indices;
    std::vector<Object, StlAllocator<Object>> m_objects;
    std::size_t m_freeList = kNone;
};

} }
