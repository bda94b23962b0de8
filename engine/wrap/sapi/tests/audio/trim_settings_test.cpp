/*
 * Tests TrimSettings: parsing the "left;right;slow;fast;level" option, its description, and the
 * fixed trims in milliseconds and samples as the speed scales them.
 */
#include <sapi/audio/trim_settings.h>

#include <gtest/gtest.h>

#include <limits>

using namespace sapi::audio;

TEST(TrimSettings, ParsesUpToFiveFieldsInCNotation)
{
    constexpr unsigned kMax = std::numeric_limits<unsigned>::max();
    // Fields are C-notation integers: hex and octal are read, a minus sign is dropped, trailing
    // text is ignored, a leading space is accepted, and values out of range saturate. The scales
    // are percents, 50 giving 0.5, with 0 or an empty field giving 1.0; a sixth field is ignored.
    const struct
    {
        const char* value;
        unsigned left;
        unsigned right;
        float slow;
        float fast;
        unsigned level;
    } cases[] = {
        {"", 0, 0, 1.0f, 1.0f, 300},
        {"100;200", 100, 200, 1.0f, 1.0f, 300},
        {"0;0;100;100;0", 0, 0, 1.0f, 1.0f, 0},
        {"0x10;010;50;250;0x12C", 16, 8, 0.5f, 2.5f, 300},
        {"-100;-5;-50;-300;-7", 100, 5, 0.5f, 3.0f, 7},
        {";;;;", 0, 0, 1.0f, 1.0f, 300},
        {"1;2;0;0;4;99", 1, 2, 1.0f, 1.0f, 4},
        {"abc;12abc; 30", 0, 12, 0.3f, 1.0f, 300},
        {"5", 5, 0, 1.0f, 1.0f, 300},
        {"99999999999;-99999999999999999999", kMax, kMax, 1.0f, 1.0f, 300},
    };
    for (const auto& c : cases)
    {
        TrimSettings settings;
        settings.Parse(c.value);
        EXPECT_EQ(settings.leftTrim, c.left) << c.value;
        EXPECT_EQ(settings.rightTrim, c.right) << c.value;
        EXPECT_FLOAT_EQ(settings.slowScale, c.slow) << c.value;
        EXPECT_FLOAT_EQ(settings.fastScale, c.fast) << c.value;
        EXPECT_EQ(settings.level, c.level) << c.value;
    }
}

TEST(TrimSettings, MissingFieldsKeepTrimsAndLevelButNotScales)
{
    TrimSettings settings;
    settings.Parse("100;200;50;50;10");
    settings.Parse(";;;");
    EXPECT_EQ(settings.leftTrim, 100u);
    EXPECT_EQ(settings.rightTrim, 200u);
    EXPECT_EQ(settings.level, 10u);
    EXPECT_FLOAT_EQ(settings.slowScale, 1.0f);
    EXPECT_FLOAT_EQ(settings.fastScale, 1.0f);
}

TEST(TrimSettings, Description)
{
    TrimSettings settings;
    // A fresh object describes its defaults, 44100 Hz included.
    EXPECT_EQ(settings.Describe(), L"scale: 1.0, 1.0; trim: 0, 0; level: 300; freq: 44100");
    settings.Parse("100;200;50;250;7");
    settings.frequency = 48000;
    EXPECT_EQ(settings.Describe(), L"scale: 0.5, 2.5; trim: 100, 200; level: 7; freq: 48000");
}

TEST(TrimSettings, FixedTrimsFollowTheSpeed)
{
    // Below speed 1 the trims are multiplied by the slow scale, above it by the fast scale, and at
    // exactly 1 by neither. Samples are milliseconds times the frequency over 1000: "30;0;150" at
    // speed 0.5 gives 45 ms, and 45 ms at 48000 Hz is 2160 samples.
    const struct
    {
        const char* value;
        float speed;
        unsigned frequency;
        unsigned left;
        unsigned right;
        std::size_t leftSamples;
        std::size_t rightSamples;
    } cases[] = {
        {"100;200", 1.0f, 48000, 100, 200, 4800, 9600},
        {"100;200", 1.0f, 44100, 100, 200, 4410, 8820},
        {"100;200;50;150", 1.0f, 48000, 100, 200, 4800, 9600},
        {"100;200;50;150", 0.75f, 48000, 50, 100, 2400, 4800},
        {"100;200;50;150", 2.0f, 48000, 150, 300, 7200, 14400},
        {"100;200", 0.5f, 48000, 100, 200, 4800, 9600},
        {"0;200;50", 0.5f, 48000, 0, 100, 0, 4800},
        {"30;0;150", 0.5f, 48000, 45, 0, 2160, 0},
    };
    for (const auto& c : cases)
    {
        TrimSettings settings;
        settings.Parse(c.value);
        settings.speedFactor = c.speed;
        settings.frequency = c.frequency;
        EXPECT_EQ(settings.EffectiveLeftTrim(), c.left) << c.value << " at " << c.speed;
        EXPECT_EQ(settings.EffectiveRightTrim(), c.right) << c.value << " at " << c.speed;
        EXPECT_EQ(settings.LeftTrimSamples(), c.leftSamples) << c.value << " at " << c.speed;
        EXPECT_EQ(settings.RightTrimSamples(), c.rightSamples) << c.value << " at " << c.speed;
    }
}

TEST(TrimSettings, HugeTrimsSaturate)
{
    TrimSettings settings;
    settings.Parse("4294967295;0;4294967295");
    settings.speedFactor = 0.5f;
    settings.frequency = 48000;
    EXPECT_EQ(settings.EffectiveLeftTrim(), std::numeric_limits<unsigned>::max());
    // 4294967295 times 1.5 saturates the millisecond trim, while the sample count, about 2.06e11,
    // is computed without wrapping to 32 bits.
    EXPECT_GT(settings.LeftTrimSamples(), std::size_t(200000000000));
    EXPECT_EQ(settings.RightTrimSamples(), 0u);
}
