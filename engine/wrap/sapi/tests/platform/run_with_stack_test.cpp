#include <sapi/platform/run_with_stack.h>

#include <gtest/gtest.h>

#include <pthread.h>

#include <stdexcept>
#include <thread>

using namespace sapi::platform;

TEST(RunWithStackTest, WorkRunsOnAThreadWithTheStackAskedFor)
{
    const std::size_t asked = std::size_t(64) << 20;
    std::size_t given = 0;
    std::thread::id runner;
    RunWithStack(asked, [&] {
        runner = std::this_thread::get_id();
        pthread_attr_t attributes;
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
        pthread_attr_getstacksize(&attributes, &given);
        pthread_attr_destroy(&attributes);
    });
    EXPECT_NE(runner, std::this_thread::get_id());
    EXPECT_GE(given, asked);
}

TEST(RunWithStackTest, ExceptionOfTheWorkReachesTheCaller)
{
    EXPECT_THROW(RunWithStack(0, [] { throw std::invalid_argument("work"); }), std::invalid_argument);
}
