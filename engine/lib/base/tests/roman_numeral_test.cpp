/*
 * Checks romanNumeralValue: well-formed uppercase numerals from 1 up to 3999 give their value, and
 * anything else gives 0. That includes empty text, lowercase, four repeats, invalid subtractive
 * pairs, repeated L or D, spaces and trailing characters.
 */
#include <base/string/roman_numeral.h>

#include <gtest/gtest.h>

using namespace tts::engine;

namespace {

TEST(RomanNumeralTest, WellFormedNumeralsGiveTheirValue)
{
    const struct
    {
        const char* text;
        unsigned value;
    } cases[] = {
        {"I", 1},      {"IV", 4},      {"IX", 9},     {"XIV", 14},      {"XIX", 19},    {"XXI", 21},
        {"XL", 40},    {"XC", 90},     {"CD", 400},   {"MCMXC", 1990},  {"MMXXV", 2025}, {"MMMCMXCIX", 3999},
        {"LXXX", 80},  {"DCCC", 800},  {"MIX", 1009},
    };
    for (const auto& c : cases)
        EXPECT_EQ(romanNumeralValue(c.text), c.value) << c.text;
}

TEST(RomanNumeralTest, AnythingElseIsNone)
{
    const char* const cases[] = {"",    "IIII", "VX",  "IC",  "VV",   "XXXX", "MMMM", "IIV",
                                 "xxi", "XxI",  "ABC", "X I", "XIX.", "IXI",  "LL",   "DM"};
    for (const char* text : cases)
        EXPECT_EQ(romanNumeralValue(text), 0u) << text;
}

}
