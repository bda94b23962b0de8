/*
 * Runs a callback on a new thread with a chosen stack size, blocks until that thread ends, and
 * then rethrows any exception the callback threw. SmallStackCall carries the callback and any
 * caught exception between the two threads, and its static entry adapts it to each platform's
 * thread signature.
 */
#include <base_test/small_stack.h>

#include <exception>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace tts { namespace engine { namespace test {

namespace {

// Lives on the caller's stack. It stays valid because runOnSmallStack waits for the thread before
// returning.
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
            // Kept here instead of escaping the thread, where an uncaught exception would
            // terminate the process.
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

void runOnSmallStack(std::size_t stackBytes, const std::function<void()>& work)
{
    SmallStackCall call{&work, nullptr};

#ifdef _WIN32
    // STACK_SIZE_PARAM_IS_A_RESERVATION makes stackBytes the reserved stack size rather than the
    // initially committed one.
    HANDLE thread = CreateThread(nullptr, stackBytes, &SmallStackCall::entry, &call, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread)
        throw std::runtime_error("cannot start a thread with a small stack");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int started = pthread_create(&thread, &attributes, &SmallStackCall::entry, &call);
    // Destroying the attributes once the thread is created does not affect that thread.
    pthread_attr_destroy(&attributes);
    if (started != 0)
        throw std::runtime_error("cannot start a thread with a small stack");
    pthread_join(thread, nullptr);
#endif
    // Read only after the join or wait, so the other thread has finished writing it.
    if (call.failure)
        std::rethrow_exception(call.failure);
}

} } }
