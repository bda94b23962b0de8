/*
 * Checks that OutputDebugString writes wide text to stderr as UTF-8 through the engine's debug
 * channel, writes nothing for a null text, and writes nothing while that channel is switched off.
 */
#include <sapi/platform/debug_output.h>

#include <base/log/debug_output.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

TEST(DebugOutput, GoesToTheEngineDebugChannelAsUtf8)
{
    testing::internal::CaptureStderr();
    OutputDebugString(L"отладка \U0001F600\n");
    // The expected output holds only the first text, so a null text writes nothing.
    OutputDebugString(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "отладка \xF0\x9F\x98\x80\n");
}

TEST(DebugOutput, NothingWhileTheChannelIsOff)
{
    testing::internal::CaptureStderr();
    tts::engine::setDebugOutputEnabled(false);
    OutputDebugString(L"dropped\n");
    // Switched back on before the check so output from later tests is kept.
    tts::engine::setDebugOutputEnabled(true);
    OutputDebugString(L"kept\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kept\n");
}
