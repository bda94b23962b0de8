#include <sapi/platform/run_with_stack.h>

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <system_error>

namespace sapi { namespace platform {

namespace {

struct Task
{
    const std::function<void()>& work;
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
        result = pthread_attr_setstacksize(&attributes, std::max<std::size_t>(stackBytes, PTHREAD_STACK_MIN));
        pthread_t thread;
        if (result == 0)
            result = pthread_create(&thread, &attributes, &RunTask, &task);
        pthread_attr_destroy(&attributes);
        if (result == 0)
            pthread_join(thread, nullptr);
    }
    if (result != 0)
        throw std::system_error(result, std::generic_category(), "Can't start a thread");
    if (task.error)
        std::rethrow_exception(task.error);
}

} }
