#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace tts { namespace engine { namespace test {

namespace detail {

struct SmallStackCall
{
    const std::function<void()>* work;
    std::exception_ptr failure;

    void run()
    {
        try
        {
            (*work)();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }

#ifdef _WIN32
    static DWORD WINAPI entry(LPVOID call)
    {
        static_cast<SmallStackCall*>(call)->run();
        return 0;
    }
#else
    static void* entry(void* call)
    {
        static_cast<SmallStackCall*>(call)->run();
        return nullptr;
    }
#endif
};

}

// Runs `work` on a thread of its own whose stack holds `stackBytes`, as a
// host's thread may (a Windows thread gets 1 MiB unless asked otherwise):
// recursion that grows with the input overflows such a stack and ends the
// test. An exception `work` throws is thrown again here.
inline void runOnSmallStack(std::size_t stackBytes, const std::function<void()>& work)
{
    detail::SmallStackCall call{&work, nullptr};

#ifdef _WIN32
    HANDLE thread = CreateThread(nullptr, stackBytes, &detail::SmallStackCall::entry, &call, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread)
        throw std::runtime_error("cannot start a thread with a small stack");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int started = pthread_create(&thread, &attributes, &detail::SmallStackCall::entry, &call);
    pthread_attr_destroy(&attributes);
    if (started != 0)
        throw std::runtime_error("cannot start a thread with a small stack");
    pthread_join(thread, nullptr);
#endif
    if (call.failure)
        std::rethrow_exception(call.failure);
}

} } }
