/*
 * Tests RunWithStack: the work must run on a thread other than the caller's, with a stack at least
 * as large as asked, and an exception the work throws must come out of RunWithStack in the caller.
 */
#include <sapi/platform/run_with_stack.h>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <sapi/platform/windows/windows_api.h>
#else
#include <pthread.h>
#endif

#include <stdexcept>
#include <thread>

using namespace sapi::platform;

namespace {

// The size of the calling thread's stack.
std::size_t StackSize()
{
#ifdef _WIN32
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    ::GetCurrentThreadStackLimits(&low, &high);
    // On Windows the stack size is the distance between the thread's low and high stack limits.
    return high - low;
#else
    pthread_attr_t attributes;
    std::size_t size = 0;
    // If the attributes cannot be read the size is 0, which fails the later EXPECT_GE instead of
    // the test crashing.
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
#endif
}

}

TEST(RunWithStackTest, WorkRunsOnAThreadWithTheStackAskedFor)
{
    // 64 shifted left by 20 is 64 MiB, 67108864 bytes.
    const std::size_t asked = std::size_t(64) << 20;
    std::size_t given = 0;
    std::thread::id runner;
    RunWithStack(asked, [&] {
        runner = std::this_thread::get_id();
        given = StackSize();
    });
    EXPECT_NE(runner, std::this_thread::get_id());
    EXPECT_GE(given, asked);
}

TEST(RunWithStackTest, ExceptionOfTheWorkReachesTheCaller)
{
    // A size of 0 is accepted, and the work's exception keeps its type across threads.
    EXPECT_THROW(RunWithStack(0, [] { throw std::invalid_argument("work"); }), std::invalid_argument);
}
