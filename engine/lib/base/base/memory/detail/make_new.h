#pragma once

#include <base/memory/allocator_base.h>
#include <base/memory/stl_allocator.h>

#include <boost/shared_ptr.hpp>

#include <utility>

namespace tts { namespace engine {

// Deleter for shared pointers to engine objects: destroys the object through
// the allocator that made it.
template <typename T>
class SharedPtrDeleter
{
public:
    explicit SharedPtrDeleter(AllocatorBase& allocator) : m_allocator(&allocator) {}
    void operator()(T* p) const { m_allocator->makeDelete(p); }

private:
    AllocatorBase* m_allocator;
};

// Makes a T with `allocator` and returns it in a shared pointer whose control
// block is allocated from the same allocator.
template <typename T, typename... Args>
boost::shared_ptr<T> makeShared(AllocatorBase& allocator, Args&&... args)
{
    // When the control block cannot be allocated, shared_ptr itself calls
    // the deleter, so the object is not leaked.
    T* object = allocator.makeNew<T>(std::forward<Args>(args)...);
    return boost::shared_ptr<T>(object, SharedPtrDeleter<T>(allocator), StlAllocator<T>(allocator));
}

} }
