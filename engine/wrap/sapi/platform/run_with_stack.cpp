/*
 * Runs a function on a fresh pthread with a chosen stack size and joins it, carrying any exception
 * back to the caller through a shared Task record. The caller blocks in pthread_join, so the Task
 * on its stack and the referenced work outlive the thread.
 */
#include <sapi/platform/run_with_stack.h>

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <system_error>

namespace sapi { namespace platform {

namespace {

// The smallest stack a thread gets; the system's own least where it has one.
std::size_t LeastStack()
{
#ifdef PTHREAD_STACK_MIN
    return static_cast<std::size_t>(PTHREAD_STACK_MIN);
#else
    return 64 * 1024;
#endif
}

struct Task
{
    const std::function<void()>& work;
    // Written by the thread and read by the caller only after the join.
    std::exception_ptr error;
};

void* RunTask(void* argument)
{
    Task& task = *static_cast<Task*>(argument);
    try
    {
        task.work();
    }
    catch (...)
    {
        // Catching everything keeps an exception from leaving the thread's start function, which
        // would end the process; the caller's thread rethrows it instead.
        task.error = std::current_exception();
    }
    return nullptr;
}

}

void RunWithStack(std::size_t stackBytes, const std::function<void()>& work)
{
    Task task{work, nullptr};
    pthread_attr_t attributes;
    int result = pthread_attr_init(&attributes);
    if (result == 0)
    {
        // A size below the system's least is raised to it, because pthread_attr_setstacksize
        // rejects such sizes.
        result = pthread_attr_setstacksize(&attributes, std::max(stackBytes, LeastStack()));
        pthread_t thread;
        if (result == 0)
            result = pthread_create(&thread, &attributes, &RunTask, &task);
        pthread_attr_destroy(&attributes);
        // The join happens only when the thread started, and the attributes are destroyed whether
        // or not creation succeeded.
        if (result == 0)
            pthread_join(thread, nullptr);
    }
    // result holds the error code of whichever of init, setstacksize or create failed first.
    if (result != 0)
        throw std::system_error(result, std::generic_category(), "Can't start a thread");
    if (task.error)
        std::rethrow_exception(task.error);
}

} }
