/*
 * Maps the speech API's task memory onto malloc and free.
 */
#include <sapi/platform/task_memory.h>

#include <cstdlib>

namespace sapi { namespace platform {

void* CoTaskMemAlloc(std::size_t size)
{
    return std::malloc(size);
}

void CoTaskMemFree(void* memory)
{
    std::free(memory);
}

} }
