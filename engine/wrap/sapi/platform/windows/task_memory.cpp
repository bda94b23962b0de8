/*
 * Forwards the platform layer's COM task-memory allocation and release to the system.
 */
#include <sapi/platform/task_memory.h>

#include <sapi/platform/windows/windows_api.h>

namespace sapi { namespace platform {

void* CoTaskMemAlloc(std::size_t size)
{
    return ::CoTaskMemAlloc(size);
}

void CoTaskMemFree(void* memory)
{
    ::CoTaskMemFree(memory);
}

} }
