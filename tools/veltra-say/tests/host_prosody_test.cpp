#include "../host_prosody.h"

#include <gtest/gtest.h>

using namespace veltra;

namespace {

// The voice maps the host rate r to 1 + r/20 below 1 and 1 + r/5 above;
// the options come back through the inverse, rounded and clamped.
TEST(HostProsody, RateFactorsBecomeTheHostsRate)
{
    struct Case
    {
        const char* factor;
        int rate;
    };
    const Case cases[] = {
        {"", 0},     {"1", 0},    {"0.5", -10}, {"0.75", -5}, {"0.9", -2}, {"2", 5},   {"3", 10},
        {"1.5", 3},  {"1.1", 1},  {"1.09", 0},  {"0.1", -10}, {"10", 10},  {"0.49", -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostRate(c.factor), c.rate) << c.factor;
}

TEST(HostProsody, SemitonesBecomeTheHostsPitch)
{
    struct Case
    {
        const char* semitones;
        int pitch;
    };
    const Case cases[] = {
        {"", 0}, {"0", 0}, {"2", 3}, {"-2", -3}, {"1", 2}, {"0.3", 0}, {"6.67", 10}, {"7", 10}, {"-24", -10}, {"1e300", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostPitch(c.semitones), c.pitch) << c.semitones;
}

}
