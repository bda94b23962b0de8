/*
 * Checks that labToSpeech::toSpeechSample truncates a double towards zero and then clamps it to
 * the 16-bit range [-32768, 32767]. Each infinity goes to the end of its sign, and NaN gives 0.
 */
#include <core/processor/acoustic/tools/speech_sample.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace tts::engine;

namespace {

TEST(SpeechSampleTest, ClampsToTheSampleRangeAndTruncatesTowardsZero)
{
    const struct
    {
        double value;
        std::int16_t sample;
    } cases[] = {
        {40000.7, 32767},
        {32767.0, 32767},
        {32767.9, 32767},
        {32768.0, 32767},
        {-12.9, -12},
        {12.9, 12},
        {-0.99, 0},
        {0.0, 0},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-1e300, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // All cases share one test, so the streamed input names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(labToSpeech::toSpeechSample(c.value), c.sample) << c.value;
}

}
